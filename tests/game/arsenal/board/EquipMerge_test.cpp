/*
 * Checks how two items combine in EquipMerge. In the case table scripted dice replace the random
 * source, so a case fixes both the answers the merge gets and the integer ranges it must ask for,
 * and the result can be stated exactly. Two more tests cover which items count as final and a
 * seeded run with the game's own dice, which has to repeat exactly and stay in bounds.
 */
#include "game/arsenal/EquipMerge.h"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/arsenal/EquipItem.h"
#include "tests/support/CaseName.h"

namespace arsenal_test {
namespace {

using Item = EquipMerge::Item;

// Hands out scripted draws and records what was asked, so a case states the
// ranges the merge must draw from as well as what it makes of the answers.
class ScriptedDice final : public EquipMerge::Dice {
public:
    ScriptedDice(std::vector<int> ints, std::vector<float> percents)
        : ints_(ints.begin(), ints.end()), percents_(percents.begin(), percents.end()) {}
    int Range(int min, int max) override {
        // Recorded before the script is checked, so an unscripted draw also shows up in the range
        // comparison.
        ranges.emplace_back(min, max);
        if (ints_.empty()) {
            // ADD_FAILURE marks the test failed without leaving the function, so a value still has
            // to be returned and the merge can finish.
            ADD_FAILURE() << "an integer draw the case did not script";
            return min;
        }
        const int v = ints_.front();
        ints_.pop_front();
        return v;
    }
    float Percent() override {
        ++percentDraws;
        if (percents_.empty()) {
            ADD_FAILURE() << "a percent draw the case did not script";
            // With 100 no tier-up happens, since a tier-up needs a draw below the level and levels
            // stop at 100.
            return 100;
        }
        const float v = percents_.front();
        percents_.pop_front();
        return v;
    }
    // Catches the opposite mistake to an unscripted draw: a merge that skips a draw leaves its
    // answer in the queue.
    bool Spent() const { return ints_.empty() && percents_.empty(); }
    std::vector<std::pair<int, int>> ranges;
    int percentDraws = 0;

private:
    std::deque<int> ints_;
    std::deque<float> percents_;
};

// Inputs, scripted answers and expected result of one merge. For id 6 at level 5 and id 2 at level
// 9 the level is drawn from 9 up to but not including 14. The answer 13 stands, and kind 2 at tier
// 2 gives id 4 × 2 + 2 = 10. The percent draw of 90 is not below 13, so the tier stays.
struct MergeCase {
    const char* name;
    Item dragged{}, target{};
    std::vector<int> ints{};
    std::vector<float> percents{};
    Item result{};
    // Expected for a tier-up between two items of the same tier. When a lower item pushes a full
    // higher one up, as from tier 2 level 100 to tier 3 level 50, it stays false.
    bool soundAtDrop = false;
    std::vector<std::pair<int, int>> ranges{};  // the integer ranges the merge asks for
    friend void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }
};

class MergeCases : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeCases, TheResultFollowsTheTiersLevelsAndDraws) {
    const MergeCase& c = GetParam();
    ScriptedDice dice(c.ints, c.percents);
    const EquipMerge::Result r = EquipMerge::Compute(c.dragged, c.target, dice);
    EXPECT_EQ(r.item.id, c.result.id);
    EXPECT_EQ(r.item.level, c.result.level);
    EXPECT_EQ(r.tierUpSoundAtDrop, c.soundAtDrop);
    // Compared as a whole list, so order and number count too: the level is drawn before the kind,
    // and a case without ranges asserts that no integer was drawn.
    EXPECT_EQ(dice.ranges, c.ranges);
    EXPECT_TRUE(dice.Spent()) << "a scripted draw was never asked for";
}

// Ids: 4 × kind + tier. Kind 0 helmets are 1..4, kind 1 ammunition 5..8.
INSTANTIATE_TEST_SUITE_P(
    Merges, MergeCases,
    ::testing::Values(
        MergeCase{.name = "same id 60 and 70 at tier 3 tiers up to 4 at 50",
                  .dragged = {3, 60},
                  .target = {3, 70},
                  .percents = {99.9f},
                  .result = {4, 50},
                  .soundAtDrop = true},
        MergeCase{.name = "same id capped at 100 keeps its tier on a draw of 100",
                  .dragged = {3, 60},
                  .target = {3, 70},
                  .percents = {100},
                  .result = {3, 100}},
        MergeCase{.name = "two different tier 1 items at level 1 stay at level 1 in a drawn kind",
                  .dragged = {1, 1},
                  .target = {5, 1},
                  .ints = {1, 3},
                  .percents = {1.0f},
                  .result = {13, 1},
                  .ranges = {{1, 2}, {0, 6}}},
        MergeCase{.name = "different tier 1 items tier up on a draw below the level",
                  .dragged = {1, 1},
                  .target = {5, 1},
                  .ints = {1, 5},
                  .percents = {0.5f},
                  .result = {22, 1},
                  .soundAtDrop = true,
                  .ranges = {{1, 2}, {0, 6}}},
        MergeCase{.name = "different ids draw a level from the higher up to one below the sum",
                  .dragged = {6, 5},
                  .target = {2, 9},
                  .ints = {13, 2},
                  .percents = {90},
                  .result = {10, 13},
                  .ranges = {{9, 14}, {0, 6}}},
        MergeCase{.name = "different ids cap the drawn level at 100",
                  .dragged = {6, 60},
                  .target = {2, 70},
                  .ints = {120, 0},
                  .percents = {100},
                  .result = {2, 100},
                  .ranges = {{70, 130}, {0, 6}}},
        MergeCase{.name = "tier 4 items of one id add up without a tier up draw",
                  .dragged = {4, 40},
                  .target = {4, 50},
                  .result = {4, 90}},
        MergeCase{.name = "tier 2 level 1 onto tier 3 level 30 of one kind adds nothing below 50",
                  .dragged = {2, 1},
                  .target = {3, 30},
                  .percents = {49.9f},
                  .result = {3, 30}},
        MergeCase{.name = "tier 2 level 1 onto tier 3 level 30 adds one from 50",
                  .dragged = {2, 1},
                  .target = {3, 30},
                  .percents = {50},
                  .result = {3, 31}},
        MergeCase{.name = "a lower item of another kind gives the higher tier in a drawn kind",
                  .dragged = {6, 1},
                  .target = {3, 30},
                  .ints = {4},
                  .percents = {10},
                  .result = {19, 30},
                  .ranges = {{0, 6}}},
        MergeCase{.name = "two tiers apart a level 1 item adds nothing below 35",
                  .dragged = {1, 1},
                  .target = {3, 20},
                  .percents = {34.9f},
                  .result = {3, 20}},
        MergeCase{.name = "two tiers apart a level 1 item adds one from 35",
                  .dragged = {3, 20},
                  .target = {1, 1},
                  .percents = {35},
                  .result = {3, 21}},
        MergeCase{.name = "three tiers apart a level 1 item adds one from 15",
                  .dragged = {1, 1},
                  .target = {4, 20},
                  .percents = {15},
                  .result = {4, 21}},
        MergeCase{.name = "tier 1 level 8 with tier 4 level 97 gives 99",
                  .dragged = {1, 8},
                  .target = {4, 97},
                  .percents = {0},
                  .result = {4, 99}},
        MergeCase{.name = "a full tier 2 target with a tier 1 item goes to tier 3 at 50",
                  .dragged = {1, 7},
                  .target = {2, 100},
                  .percents = {80},
                  .result = {3, 50}},
        MergeCase{.name = "a full tier 3 item takes a tier 1 item of another kind to tier 4 at 50",
                  .dragged = {7, 100},
                  .target = {1, 40},
                  .ints = {2},
                  .percents = {80},
                  .result = {12, 50},
                  .ranges = {{0, 6}}}),
    eng::test::NameCase{});

// Id 0 has its own check because 0, 4 and 24 are all divisible by 4. Telling tier 4 by the
// remainder alone would take an empty slot for a final item.
TEST(EquipMergeFinal, OnlyATier4ItemAtLevel100IsFinal) {
    EXPECT_TRUE(EquipMerge::IsFinal({4, 100}));
    EXPECT_TRUE(EquipMerge::IsFinal({24, 100}));
    EXPECT_FALSE(EquipMerge::IsFinal({4, 99}));
    EXPECT_FALSE(EquipMerge::IsFinal({3, 100}));
    EXPECT_FALSE(EquipMerge::IsFinal({0, 100}));
}

// Merges a fixed series of pairs twice. Seeding inside the lambda restarts the sequence, so equal
// results show that the merge takes its randomness from that generator.
TEST(EquipMergeSeeded, TheGameDiceReplaysASeedAndStaysInItsRanges) {
    auto run = [] {
        eng::Random::Seed(2024);
        std::vector<int> out;
        for (int i = 0; i < 200; ++i) {
            // The multipliers 7 and 3 pair unlike items: at i = 3, id 4 level 4 meets id 22 level
            // 10.
            const Item a{1 + i % 24, 1 + i % 60}, b{1 + (i * 7) % 24, 1 + (i * 3) % 60};
            if (EquipMerge::IsFinal(a) || EquipMerge::IsFinal(b)) continue;
            const Item r = EquipMerge::Compute(a, b, EquipMerge::GameDice()).item;
            EXPECT_TRUE(EquipItem::IsItem(r.id)) << r.id;
            EXPECT_GE(r.level, 1);
            EXPECT_LE(r.level, EquipItem::kMaxLevel);
            // A merge never loses tiers: the result is at least the higher input's tier.
            EXPECT_GE(EquipItem::Jie(r.id), std::max(EquipItem::Jie(a.id), EquipItem::Jie(b.id)));
            // Packs id and level into one number, so id 13 at level 50 becomes 13050. The level is
            // far below 1000 and can't run into the id.
            out.push_back(r.id * 1000 + r.level);
        }
        return out;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace arsenal_test
