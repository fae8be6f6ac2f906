// Fuzz target: the lenient JSON record reader used for the save and for
// server replies. It must never crash or throw, and whatever it reads must
// write out and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/JsonRecord.h"
#include "engine/platform/Utf8.h"

namespace fuzz {

enum class Grade { Low = 0, High = 5 };

struct Part {
    int id = 1;
    std::string name = "part";
    float weight = 0.5f;
    std::vector<int> levels;
};
EW_RECORD(Part, id, name, weight, levels)

struct Save {
    int gold = 100;
    long long stamp = 0;
    bool flag = true;
    double ratio = 0.25;
    float speed = 1.5f;
    std::string text = "t";
    Grade grade = Grade::High;
    std::vector<std::string> names;
    std::array<int, 4> slots = {1, 2, 3, 4};
    Part main;
    std::vector<Part> parts;
    std::map<std::string, Part> byName;
    std::optional<int> maybe;
    std::vector<std::vector<int>> grid;
    unsigned short small = 7;
};
EW_RECORD(Save, gold, stamp, flag, ratio, speed, text, grade, names, slots, main, parts, byName, maybe, grid,
          small)

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::Save s;
    if (!eng::ReadRecord(text, s)) return 0;
    const std::string once = eng::WriteRecord(s);
    if (!eng::utf8::IsValid(once)) std::abort();
    fuzz::Save again;
    if (!eng::ReadRecord(once, again)) std::abort();
    if (eng::WriteRecord(again) != once) std::abort();
    return 0;
}
