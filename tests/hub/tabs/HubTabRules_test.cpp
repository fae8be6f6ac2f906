/*
 * Checks two sets of hub rules as plain function calls, with no hub, prefab or frame loop behind
 * them. A table of tab switches feeds one parameterized test, which compares the three answers the
 * rules give for a pair of tabs: whether to open the equipment panel, whether the player is coming
 * back to the guns, and which gun page to show. Two plain tests then cover how far the gun list
 * scrolls and how a talent row's name becomes a number. The cases share no state, so they can run
 * in any order.
 */
#include "game/hub/HubTabRules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/CaseName.h"

namespace {

using T = ClassEnum::EquipType;

// One row of the table: the tab being left, the tab being entered and the full answer expected.
// The text in what only labels the case and takes no part in the checks.
struct SwitchCase {
    const char* what;
    T from, to;
    bool openEquip, backToGuns;
    int page;
    // GoogleTest finds this by argument-dependent lookup and prints the label when a case fails,
    // instead of dumping the bytes of the struct.
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.what; }
};
class TabSwitch : public testing::TestWithParam<SwitchCase> {};

// All three answers are checked for every row, so a rule that sets one flag too many fails just
// like one that forgets a flag.
TEST_P(TabSwitch, OpensAndPostsOnlyWhatTheSwitchNeeds) {
    const SwitchCase& c = GetParam();
    const HubTabRules::Switch s = HubTabRules::LoadEquipData(c.from, c.to);
    EXPECT_EQ(s.openEquipPanel, c.openEquip);
    EXPECT_EQ(s.backToGuns, c.backToGuns);
    EXPECT_EQ(s.page, c.page);
}
// The page follows the target alone: 1 for WeaponA, 2 for WeaponB, 0 for Armor. The flags depend
// on both ends. Armor opens the panel only when coming from another tab, and backToGuns is set
// only when a gun page is entered from something that is not one, None included. So Store to
// WeaponB gives true and page 2, while WeaponA to WeaponB gives false and page 2.
INSTANTIATE_TEST_SUITE_P(Tabs, TabSwitch,
                         testing::Values(SwitchCase{.what = "the first draw",
                                                    .from = T::None,
                                                    .to = T::WeaponA,
                                                    .openEquip = false,
                                                    .backToGuns = true,
                                                    .page = 1},
                                         SwitchCase{.what = "guns to equipment",
                                                    .from = T::WeaponA,
                                                    .to = T::Armor,
                                                    .openEquip = true,
                                                    .backToGuns = false,
                                                    .page = 0},
                                         SwitchCase{.what = "equipment again",
                                                    .from = T::Armor,
                                                    .to = T::Armor,
                                                    .openEquip = false,
                                                    .backToGuns = false,
                                                    .page = 0},
                                         SwitchCase{.what = "equipment to guns",
                                                    .from = T::Armor,
                                                    .to = T::WeaponA,
                                                    .openEquip = false,
                                                    .backToGuns = true,
                                                    .page = 1},
                                         SwitchCase{.what = "talents to guns",
                                                    .from = T::Talent,
                                                    .to = T::WeaponA,
                                                    .openEquip = false,
                                                    .backToGuns = true,
                                                    .page = 1},
                                         SwitchCase{.what = "guns to guns",
                                                    .from = T::WeaponA,
                                                    .to = T::WeaponA,
                                                    .openEquip = false,
                                                    .backToGuns = false,
                                                    .page = 1},
                                         SwitchCase{.what = "store to the second page",
                                                    .from = T::Store,
                                                    .to = T::WeaponB,
                                                    .openEquip = false,
                                                    .backToGuns = true,
                                                    .page = 2},
                                         SwitchCase{.what = "first page to second page",
                                                    .from = T::WeaponA,
                                                    .to = T::WeaponB,
                                                    .openEquip = false,
                                                    .backToGuns = false,
                                                    .page = 2},
                                         SwitchCase{.what = "talents to equipment",
                                                    .from = T::Talent,
                                                    .to = T::Armor,
                                                    .openEquip = true,
                                                    .backToGuns = false,
                                                    .page = 0}),
                         eng::test::NameCase());

// The offset is (k - 1) steps of 138, held between 0 and the hidden length. Index 5 gives 4 * 138
// = 552; index 9 would give 1104 and is cut to 1000. Indexes -1 to 1 stay at 0, and so does any
// index when the hidden length is zero or negative, as when the list is shorter than its view.
TEST(HubTabRules, TheGunListScrollsByItemFromTheThirdAndNeverPastItsEnd) {
    struct Case {
        int k;
        float hidden, offset;
    } cases[] = {{-1, 1000, 0},   {0, 1000, 0},     {1, 1000, 0}, {2, 1000, 138}, {5, 1000, 4 * 138},
                 {9, 1000, 1000}, {40, 1000, 1000}, {5, 0, 0},    {5, -60, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + " of " + std::to_string(c.hidden));
        EXPECT_FLOAT_EQ(HubTabRules::ScrollOffset(c.k, 138, c.hidden), c.offset);
    }
}

// The whole name must be a number. Trailing letters, a leading space and a value too large for a
// 32-bit int are refused, although the standard parsers would accept "1a" and " 1" in part. After
// a refusal only the return value is checked, so callers should not count on what n holds.
TEST(HubTabRules, ATalentRowIsFoundByTheNumberItIsNamedBy) {
    int n = 0;
    EXPECT_TRUE(HubTabRules::RowNumber("1", n));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(HubTabRules::RowNumber("12", n));
    EXPECT_EQ(n, 12);
    for (const char* bad : {"", "Row1", "1a", " 1", "99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(HubTabRules::RowNumber(bad, n));
    }
}

}  // namespace
