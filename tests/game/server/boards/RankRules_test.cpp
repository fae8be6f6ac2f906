/*
 * Checks the leaderboard arithmetic of RankRules against fixed numbers, without booting the game.
 * One table goes from a board row to the level text shown on it, the other from a wave reached to
 * a place. Plain tests cover the level text, the top row of the list and the names.
 */
#include "game/server/RankRules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "tests/support/CaseName.h"

namespace {

struct LevelCase {
    int totalRank, row;
    const char* text;
    friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << "row " << c.row; }
};
class RankRowLevel : public ::testing::TestWithParam<LevelCase> {};

// Single precision and halves to even decide where each level begins.
TEST_P(RankRowLevel, EachRowShowsTheLevelOfItsShareOfTheBoard) {
    const LevelCase& c = GetParam();
    EXPECT_EQ(RankRules::LevelText(RankRules::RowLevel(c.totalRank, c.row)), c.text);
}
// With 500 levels on 140005 rows a level spans 280.01 rows: row 420 is 1.49995 and rounds to level
// 1, row 421 is 1.5035 and rounds to 2. Row 0 rounds to 0 but still reads as level 1.
INSTANTIATE_TEST_SUITE_P(Rows, RankRowLevel,
                         ::testing::Values(LevelCase{140005, 0, "1-1"}, LevelCase{140005, 420, "1-1"},
                                           LevelCase{140005, 421, "1-2"}, LevelCase{140005, 4340, "1-15"},
                                           LevelCase{140005, 4341, "2-1"}, LevelCase{140005, 140004, "34-5"}),
                         eng::test::NameCase());

TEST(RankRules, LevelTextsCountChaptersOfFifteen) {
    EXPECT_EQ(RankRules::LevelText(1), "1-1");
    EXPECT_EQ(RankRules::LevelText(15), "1-15");
    EXPECT_EQ(RankRules::LevelText(16), "2-1");
    EXPECT_EQ(RankRules::LevelText(500), "34-5");
}

struct PlaceCase {
    int totalRank, wave, place;
    // The total is part of the text because wave 1 comes up on two boards.
    friend void PrintTo(const PlaceCase& c, std::ostream* os) {
        *os << "wave " << c.wave << " of " << c.totalRank;
    }
};
class RankPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(RankPlace, ThePlaceFollowsTheLevelReachedAndStaysOnTheBoard) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(RankRules::PlaceOfWave(c.totalRank, c.wave), c.place);
}
// A place is the total less the rounded share: for wave 250 that share is 70002.5, which goes to
// the even 70002 and leaves 70003.
INSTANTIATE_TEST_SUITE_P(Waves, RankPlace,
                         ::testing::Values(PlaceCase{140005, 1, 139725}, PlaceCase{140005, 2, 139445},
                                           PlaceCase{140005, 250, 70003},
                                           // the last level would give place 0: place 1 is the best there is
                                           PlaceCase{140005, 500, 1}, PlaceCase{140005, 499, 280},
                                           PlaceCase{10, 1, 10}, PlaceCase{10, 600, 1}),
                         eng::test::NameCase());

// Rows run opposite to places: place 139445 is row 140005 - 139445 = 560, and three rows are kept
// above it, so the top row is 557. Passing kRollRows starts 50 rows earlier.
TEST(RankRules, ListRowsAreKeptOnTheList) {
    EXPECT_EQ(RankRules::TopRowFor(140005, 140000), 2);
    EXPECT_EQ(RankRules::TopRowFor(140005, 139445, RankRules::kRollRows), 507);
    EXPECT_EQ(RankRules::TopRowFor(140005, 139445), 557);
    EXPECT_EQ(RankRules::TopRowFor(140005, 1), 140001);
    EXPECT_EQ(RankRules::TopRowFor(140005, 140005), 0);  // would be -3
    EXPECT_EQ(RankRules::TopRowFor(100, 1, 0), 96);
}

TEST(RankRules, TheRivalsNamesAreOurOwnSortedList) {
    const auto& names = RankRules::Names();
    ASSERT_EQ(names.size(), 846u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& n : names) EXPECT_FALSE(n.empty());
}

}  // namespace
