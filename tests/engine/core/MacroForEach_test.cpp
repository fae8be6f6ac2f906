/*
 * Checks macros that apply another macro to each argument of a list, one form putting commas
 * between the results and a bare form setting them side by side.
 */
#include "engine/core/MacroForEach.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

#define EW_TEST_SCALED(k, x) ((x) * (k))
// The leading plus lets the results join onto a number in front, as in 0 +((1) * (2)) +((2) *
// (2)), and leaves that number alone when the list is empty.
#define EW_TEST_PLUS_SCALED(k, x) +((x) * (k))
#define EW_TEST_NAMED(sep, x) #x sep

// Forty: well past the old limit of two dozen members a list could hold.
#define EW_TEST_FORTY                                                                                      \
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, \
        29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40

TEST(MacroForEach, TheListFormGivesOneItemPerArgumentInOrder) {
    const int items[] = {EW_FOR_EACH_LIST(EW_TEST_SCALED, 3, EW_TEST_FORTY)};
    ASSERT_EQ(std::size(items), 40u);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(items[i], (i + 1) * 3) << i;
}

TEST(MacroForEach, TheBareFormAppliesTheMacroToEveryArgumentInOrder) {
    // 2 * (1 + 2 + ... + 40) = 2 * 820 = 1640.
    EXPECT_EQ(0 EW_FOR_EACH(EW_TEST_PLUS_SCALED, 2, EW_TEST_FORTY), 2 * 40 * 41 / 2);
    EXPECT_EQ(std::string(EW_FOR_EACH(EW_TEST_NAMED, "|", gold, scale, ids)), "gold|scale|ids|");
}

TEST(MacroForEach, OneArgumentGivesOneItemAndNoneGivesNothing) {
    const int one[] = {EW_FOR_EACH_LIST(EW_TEST_SCALED, 5, 7)};
    ASSERT_EQ(std::size(one), 1u);
    EXPECT_EQ(one[0], 35);
    EXPECT_EQ(9 EW_FOR_EACH(EW_TEST_PLUS_SCALED, 2), 9);
}

}  // namespace
