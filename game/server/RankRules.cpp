/*
 * Converts between list rows, places and levels by arithmetic alone, and builds the rivals' names
 * once on first use. RowLevel and PlaceOfWave use the same step, kLevels divided by totalRank, so
 * they must change together or the player would stand among rivals of the wrong level.
 */
#include "game/server/RankRules.h"

#include <algorithm>

#include "game/core/DailyRules.h"

std::string RankRules::LevelText(int level) {
    const int chapter = (level - 1) / kLevelsPerChapter + 1;
    // A multiple of 15 is the last stage of its chapter, not stage 0: level 30 gives chapter 29 /
    // 15 + 1 = 2 and stage 15.
    const int stage = level % kLevelsPerChapter == 0 ? kLevelsPerChapter : level % kLevelsPerChapter;
    return std::to_string(chapter) + "-" + std::to_string(stage);
}

int RankRules::RowLevel(int totalRank, int row) {
    if (totalRank <= 0) return 1;
    const float step = static_cast<float>(kLevels) / static_cast<float>(totalRank);
    const int level = DailyRules::RoundHalfEven(step * static_cast<float>(row));
    // With 1000 places row 1 is at 0.5, which rounds to the even 0 and is raised to 1. Row 3 is at
    // 1.5 and gives 2.
    return level == 0 ? 1 : level;
}

int RankRules::PlaceOfWave(int totalRank, int wave) {
    if (totalRank <= 0) return 1;
    const float step = static_cast<float>(kLevels) / static_cast<float>(totalRank);
    const int place = totalRank - DailyRules::RoundHalfEven(static_cast<float>(wave) / step);
    // Near the last level the rounding would give place 0 (or a place past the last).
    return std::clamp(place, 1, totalRank);
}

int RankRules::TopRowFor(int totalRank, int place, int extraRows) {
    const int row = totalRank - place - kRowsAbove - extraRows;
    // Near the bottom the margin would lead off the list: place 1000 of 1000 gives -3, held at row
    // 0.
    return std::clamp(row, 0, std::max(0, totalRank - 1));
}

const std::vector<std::string>& RankRules::Names() {
    // Our own rivals: every first part with every second part, 846 in all.
    static const std::vector<std::string> names = [] {
        const char* first[] = {"Ash",  "Bel", "Brack", "Cor",  "Dal",  "Dun", "Elm",  "Fair", "Fen",
                               "Gar",  "Hal", "Hart",  "Kell", "Lang", "Mar", "Nor",  "Pell", "Rad",
                               "Rook", "Sel", "Stan",  "Tor",  "Vane", "Wen", "Whit", "Wyn",  "Yar"};
        const char* second[] = {"ley",  "wood",  "ford",  "ton",   "well",  "wick",   "brook", "by",
                                "den",  "field", "gate",  "ham",   "holt",  "hurst",  "land",  "low",
                                "mere", "more",  "ridge", "shaw",  "stone", "thorne", "vale",  "ward",
                                "ers",  "win",   "worth", "croft", "dale",  "fell",   "mont",  "rick"};
        std::vector<std::string> out;
        for (const char* a : first)
            for (const char* b : second) out.push_back(std::string(a) + b);
        std::sort(out.begin(), out.end());
        // The cut must follow the sort, since it drops names from the end of the alphabet.
        out.resize(846);
        return out;
    }();
    return names;
}
