/*
 * Builds the name in one pass over the bytes, with `broken` marking that the next kept character
 * starts a new word.
 */
#include "tests/support/CaseName.h"

namespace eng::test {

namespace {
bool Letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Digit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::string CaseName(std::string_view words) {
    std::string name;
    bool broken = true;
    for (char c : words) {
        if (!Letter(c) && !Digit(c)) {
            broken = true;
            continue;
        }
        // In "1.5" the break before 5 follows a digit, so '_' is added; "section 1" needs none.
        if (broken && !name.empty() && Digit(name.back()) && Digit(c)) name += '_';
        name += broken && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        broken = false;
    }
    return name;
}

}  // namespace eng::test
