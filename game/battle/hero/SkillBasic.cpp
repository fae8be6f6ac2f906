/*
 * Turns the number strings of a skill's table row into lists of ints and computes a probability
 * from them.
 */
#include "game/battle/hero/SkillBasic.h"

#include <charconv>

#include "game/battle/body/PlayerMove.h"

namespace {
std::vector<int> Numbers(const std::string& text, char sep) {
    std::vector<int> out;
    size_t start = 0;
    // With <=, an empty last piece still yields an entry: "10||30" split at '|' gives 10, 0, 30,
    // and an empty text gives a single 0.
    while (start <= text.size()) {
        size_t end = text.find(sep, start);
        if (end == std::string::npos) end = text.size();
        int v = 0;
        const char* b = text.data() + start;
        const char* e = text.data() + end;
        while (b < e && *b == ' ') ++b;
        if (std::from_chars(b, e, v).ec != std::errc{}) v = 0;
        out.push_back(v);
        start = end + 1;
    }
    return out;
}
}  // namespace

void SkillBasic::skillBasic(const ::SkillData& row) {
    playerBasic = PlayerMove::playerMove.get();
    GameType = row.Type;
    Probability = row.Probability;
    Number = row.Number;
    addData = Numbers(Number, '|');
    probablityData = Numbers(Probability, '+');
}

float SkillBasic::RefProbability(int i) const {
    if (probablityData.size() < 2 || i < 0 || static_cast<size_t>(i) >= probablityData.size()) return 0;
    if (probablityData[1] == 0) return 0;
    // With "10+5+8", i = 0 gives 10, i = 1 gives 15 and i = 2 gives 10 + 2 * 8 = 26.
    return static_cast<float>(probablityData[0] + i * probablityData[static_cast<size_t>(i)]);
}
