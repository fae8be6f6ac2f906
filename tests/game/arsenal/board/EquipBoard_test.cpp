/*
 * Checks drags between bag, equipped slots and trash on EquipBoard, which edits the player record
 * it was given and reports the effect in an outcome. A parameterized matrix covers single drops
 * that move, swap, destroy or do nothing; then come merges with their locked slots, a seeded
 * random session and the tutorial's four gated moves. Cases write the record through Put and read
 * it back through At or the record itself. A merge has a second half: EndMerge has to follow the
 * drop, since it frees the target and hands back the tutorial signals.
 */
#include "game/arsenal/EquipBoard.h"

#include <map>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "tests/game/arsenal/board/BoardFixture.h"
#include "tests/support/CaseName.h"

namespace arsenal_test {
namespace {

using Effect = EquipBoard::Effect;
using Item = EquipBoard::Item;
using Slot = EquipBoard::Slot;
using Placed = std::vector<std::pair<Slot, Item>>;

// One drop with its starting slots and expected outcome. A field left at its default is still
// checked: fighting 0 means power must stay at 1000. Two bag items normally merge, so the bag
// swaps here involve a final item, id 4 or id 24 at level 100.
struct DropCase {
    const char* name;
    Placed before{};
    Slot from{}, to{};
    Effect effect = Effect::Nothing;
    Placed after{};  // the slots the drop touches, as they must be afterwards
    // Change in combat power: the share arriving at the equipped slots less the share leaving
    // them. Id 2 going from level 10 to level 30 gives 21 × 30 - 21 × 10 = 420, and a swap between
    // two equipped slots gives 0.
    int fighting = 0;
    // True for an equipped slot left empty, false for one that was empty and gets an item, unset
    // for bag slots, trash and swaps. Moving from Eq(1) to an empty Eq(5) therefore expects true
    // for the source and false for the target.
    std::optional<bool> sourceMarker{}, targetMarker{};
    // The equip sound follows the target: a swap dropped from the bag onto Eq(2) expects
    // CompuseEquip, the same swap dropped from Eq(2) onto the bag expects none. Destroying at once
    // expects Upgrade.
    std::optional<DBMusic> sound{};
    // Expected whenever an item is dragged from an equipped slot or lands on one, even for the
    // tier 3 item that only raises the question and stays where it is.
    bool fresh = false;
    friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }
};

class DropMatrix : public BoardFixture, public ::testing::WithParamInterface<DropCase> {};

// Power is checked both in the outcome and in the record, because the two could drift apart: a
// drop that reports 210 but leaves info.fighting at 1000 fails.
TEST_P(DropMatrix, ListsCombatPowerMarkersAndSoundFollowTheTwoSlots) {
    const DropCase& c = GetParam();
    for (const auto& [s, item] : c.before) Put(s, item);
    EquipBoard board(info);
    const EquipBoard::Outcome out = board.Drop(c.from, c.to);
    EXPECT_EQ(out.effect, c.effect);
    for (const auto& [s, item] : c.after) {
        EXPECT_EQ(board.At(s).id, item.id) << "slot " << s.number;
        EXPECT_EQ(board.At(s).level, item.level) << "slot " << s.number;
    }
    EXPECT_EQ(out.fightingChange, c.fighting);
    EXPECT_EQ(info.fighting, 1000 + c.fighting);
    EXPECT_EQ(out.sourceMarker, c.sourceMarker);
    EXPECT_EQ(out.targetMarker, c.targetMarker);
    EXPECT_EQ(out.sound, c.sound);
    EXPECT_EQ(out.freshEquipInfo, c.fresh);
    EXPECT_TRUE(out.tutorialStep.empty());
}

// Shares: Rate (10 × tier + kind + 1) × level. Id 2 is a tier-2 helmet (rate 21),
// id 6 tier-2 ammunition (22), id 1 a tier-1 helmet (11), id 4 a tier-4 helmet (41).
INSTANTIATE_TEST_SUITE_P(
    Drops, DropMatrix,
    ::testing::Values(DropCase{.name = "bag onto an empty bag slot moves",
                               .before = {{Bag(1), {2, 10}}},
                               .from = Bag(1),
                               .to = Bag(7),
                               .effect = Effect::Move,
                               .after = {{Bag(1), {0, 0}}, {Bag(7), {2, 10}}}},
                      DropCase{.name = "bag onto a final bag item swaps",
                               .before = {{Bag(1), {2, 10}}, {Bag(2), {4, 100}}},
                               .from = Bag(1),
                               .to = Bag(2),
                               .effect = Effect::Swap,
                               .after = {{Bag(1), {4, 100}}, {Bag(2), {2, 10}}}},
                      DropCase{.name = "a final bag item onto another swaps",
                               .before = {{Bag(1), {24, 100}}, {Bag(2), {2, 10}}},
                               .from = Bag(1),
                               .to = Bag(2),
                               .effect = Effect::Swap,
                               .after = {{Bag(1), {2, 10}}, {Bag(2), {24, 100}}}},
                      DropCase{.name = "bag into an empty equipped slot equips",
                               .before = {{Bag(3), {2, 10}}},
                               .from = Bag(3),
                               .to = Eq(2),
                               .effect = Effect::Move,
                               .after = {{Bag(3), {0, 0}}, {Eq(2), {2, 10}}},
                               .fighting = 210,
                               .targetMarker = false,
                               .sound = DBMusic::CompuseEquip,
                               .fresh = true},
                      DropCase{.name = "bag onto an equipped item swaps and moves power by the shares",
                               .before = {{Bag(3), {2, 30}}, {Eq(2), {2, 10}}},
                               .from = Bag(3),
                               .to = Eq(2),
                               .effect = Effect::Swap,
                               .after = {{Bag(3), {2, 10}}, {Eq(2), {2, 30}}},
                               .fighting = 420,
                               .sound = DBMusic::CompuseEquip,
                               .fresh = true},
                      DropCase{.name = "equipped onto a bag item swaps back the other way",
                               .before = {{Bag(3), {2, 10}}, {Eq(2), {2, 30}}},
                               .from = Eq(2),
                               .to = Bag(3),
                               .effect = Effect::Swap,
                               .after = {{Bag(3), {2, 30}}, {Eq(2), {2, 10}}},
                               .fighting = -420,
                               .fresh = true},
                      DropCase{.name = "equal tier and level of two kinds still moves power by the rates",
                               .before = {{Bag(3), {6, 10}}, {Eq(2), {2, 10}}},
                               .from = Bag(3),
                               .to = Eq(2),
                               .effect = Effect::Swap,
                               .after = {{Bag(3), {2, 10}}, {Eq(2), {6, 10}}},
                               .fighting = 10,
                               .sound = DBMusic::CompuseEquip,
                               .fresh = true},
                      DropCase{.name = "equipped into an empty bag slot unequips",
                               .before = {{Eq(4), {6, 5}}},
                               .from = Eq(4),
                               .to = Bag(9),
                               .effect = Effect::Move,
                               .after = {{Eq(4), {0, 0}}, {Bag(9), {6, 5}}},
                               .fighting = -110,
                               .sourceMarker = true,
                               .fresh = true},
                      DropCase{.name = "equipped into an empty equipped slot moves the markers",
                               .before = {{Eq(1), {6, 5}}},
                               .from = Eq(1),
                               .to = Eq(5),
                               .effect = Effect::Move,
                               .after = {{Eq(1), {0, 0}}, {Eq(5), {6, 5}}},
                               .sourceMarker = true,
                               .targetMarker = false,
                               .sound = DBMusic::CompuseEquip,
                               .fresh = true},
                      DropCase{.name = "equipped onto an equipped item swaps without power",
                               .before = {{Eq(1), {6, 5}}, {Eq(3), {1, 9}}},
                               .from = Eq(1),
                               .to = Eq(3),
                               .effect = Effect::Swap,
                               .after = {{Eq(1), {1, 9}}, {Eq(3), {6, 5}}},
                               .sound = DBMusic::CompuseEquip,
                               .fresh = true},
                      DropCase{.name = "a tier 1 level 19 bag item is destroyed at once",
                               .before = {{Bag(5), {1, 19}}},
                               .from = Bag(5),
                               .to = Trash(),
                               .effect = Effect::Destroyed,
                               .after = {{Bag(5), {0, 0}}},
                               .sound = DBMusic::Upgrade},
                      DropCase{.name = "a level 20 bag item asks first",
                               .before = {{Bag(5), {1, 20}}},
                               .from = Bag(5),
                               .to = Trash(),
                               .effect = Effect::AskDestroy,
                               .after = {{Bag(5), {1, 20}}}},
                      DropCase{.name = "a tier 2 bag item asks first",
                               .before = {{Bag(5), {2, 1}}},
                               .from = Bag(5),
                               .to = Trash(),
                               .effect = Effect::AskDestroy,
                               .after = {{Bag(5), {2, 1}}}},
                      DropCase{.name = "an equipped tier 1 item is destroyed with its power",
                               .before = {{Eq(2), {1, 4}}},
                               .from = Eq(2),
                               .to = Trash(),
                               .effect = Effect::Destroyed,
                               .after = {{Eq(2), {0, 0}}},
                               .fighting = -44,
                               .sourceMarker = true,
                               .sound = DBMusic::Upgrade,
                               .fresh = true},
                      DropCase{.name = "an equipped tier 3 item asks first",
                               .before = {{Eq(2), {3, 4}}},
                               .from = Eq(2),
                               .to = Trash(),
                               .effect = Effect::AskDestroy,
                               .after = {{Eq(2), {3, 4}}},
                               .fresh = true},
                      DropCase{.name = "a drop on its own slot does nothing",
                               .before = {{Bag(1), {2, 10}}},
                               .from = Bag(1),
                               .to = Bag(1),
                               .effect = Effect::Nothing,
                               .after = {{Bag(1), {2, 10}}}},
                      DropCase{.name = "a drop from an empty slot does nothing",
                               .before = {{Eq(1), {2, 10}}},
                               .from = Bag(1),
                               .to = Eq(1),
                               .effect = Effect::Nothing,
                               .after = {{Bag(1), {0, 0}}, {Eq(1), {2, 10}}}},
                      DropCase{.name = "a drag from the trash does nothing",
                               .before = {{Bag(1), {2, 10}}},
                               .from = Trash(),
                               .to = Bag(1),
                               .effect = Effect::Nothing,
                               .after = {{Bag(1), {2, 10}}}}),
    eng::test::NameCase{});

class EquipBoardMerge : public BoardFixture {};

// Follows one merge from the drop to the reveal. The record holds the result right after Drop, but
// source and target stay locked until EndMerge is called on the target, so nothing can disturb the
// item in between.
TEST_F(EquipBoardMerge, TheResultIsWrittenAtTheDropAndBothSlotsWaitForTheReveal) {
    Put(Bag(1), {5, 3});
    Put(Bag(2), {5, 4});
    Put(Bag(3), {9, 1});
    EquipBoard board(info);
    const int merges = info.MergeEquip;
    const EquipBoard::Outcome out = board.Drop(Bag(1), Bag(2));
    ASSERT_EQ(out.effect, Effect::Merge);
    // Same id: the levels add up; nothing is left behind in the source.
    EXPECT_EQ(board.At(Bag(2)).level, out.merge.item.level);
    // The id is compared with the outcome rather than with 5, since a merge may draw a higher
    // tier.
    EXPECT_EQ(board.At(Bag(2)).id, out.merge.item.id);
    EXPECT_EQ(board.At(Bag(1)).id, 0);
    EXPECT_EQ(info.MergeEquip, merges + 1);
    EXPECT_EQ(info.fighting, 1000) << "merges happen in the bag only";
    EXPECT_TRUE(board.Locked(Bag(1)));
    EXPECT_TRUE(board.Locked(Bag(2)));
    EXPECT_FALSE(board.MayDrag(Bag(2)));
    // Nothing lands on the hidden target or leaves it while it waits.
    EXPECT_EQ(board.Drop(Bag(3), Bag(2)).effect, Effect::Recentre);
    EXPECT_EQ(board.Drop(Bag(2), Bag(4)).effect, Effect::Recentre);
    // While the slot is locked, a drop is answered with Recentre but a destroy with Nothing.
    EXPECT_EQ(board.Destroy(Bag(2)).effect, Effect::Nothing);
    EXPECT_EQ(board.At(Bag(3)).id, 9);
    board.EndMerge(Bag(2));
    EXPECT_FALSE(board.Locked(Bag(2)));
    EXPECT_EQ(board.Drop(Bag(3), Bag(4)).effect, Effect::Move);
}

// Plays 600 seeded drops and checks two invariants after each: combat power minus the equipped
// shares stays constant, and the item count falls by one for a merge or a destroy and otherwise
// holds.
TEST_F(EquipBoardMerge, ARandomSessionKeepsPowerTrueToTheEquippedSharesAndLosesNoItem) {
    eng::Random::Seed(7);
    // Leaves each third slot empty so that moves can come up as well as merges. Slot 1 gets id 6
    // at level 12, slot 2 id 11 at level 23.
    for (int k = 1; k <= EquipBoard::kBagSlots; ++k)
        if (k % 3 != 0) Put(Bag(k), {1 + (k * 5) % 24, 1 + (k * 11) % 40});
    EquipBoard board(info);
    // An empty slot has level 0, so it adds 0 to the sum.
    auto equippedShares = [&] {
        int sum = 0;
        for (int n = 1; n <= EquipBoard::kEquipSlots; ++n) sum += ShareOf(board.At(Eq(n)));
        return sum;
    };
    auto count = [&] {
        int n = 0;
        for (int k = 1; k <= EquipBoard::kBagSlots; ++k) n += board.At(Bag(k)).id != 0;
        for (int k = 1; k <= EquipBoard::kEquipSlots; ++k) n += board.At(Eq(k)).id != 0;
        return n;
    };
    // The part of combat power that does not come from equipment. With the equipped slots empty at
    // the start it is 1000, and a share added or removed wrongly would shift it.
    const int offset = info.fighting - equippedShares();
    int items = count();
    for (int i = 0; i < 600; ++i) {
        // Maps a draw to a slot: 0 to 18 give Bag(1) to Bag(19), 19 to 23 give Eq(1) to Eq(5) and
        // 24 gives the trash. A draw of 20 becomes Eq(2).
        auto pick = [](int r) {
            if (r % 25 == 24) return Trash();
            return r % 25 < 19 ? Bag(r % 25 + 1) : Eq(r % 25 - 18);
        };
        // The draws may name the same slot twice or an empty source; such drops must leave both
        // invariants intact.
        const Slot from = pick(eng::Random::Range(0, 25)), to = pick(eng::Random::Range(0, 25));
        const EquipBoard::Outcome out = board.Drop(from, to);
        if (out.effect == Effect::Merge) {
            --items;
            // Ends the merge at once, otherwise the target would stay locked and later drops on it
            // would be refused.
            board.EndMerge(to);
        }
        if (out.effect == Effect::Destroyed) --items;
        // Even rounds confirm the question and odd rounds leave it unanswered, so the count is
        // checked for both.
        if (out.effect == Effect::AskDestroy && i % 2 == 0) {
            if (board.Destroy(from).effect == Effect::Destroyed) --items;
        }
        ASSERT_EQ(info.fighting - equippedShares(), offset) << "after drop " << i;
        ASSERT_EQ(count(), items) << "after drop " << i;
    }
}

// ---- the tutorial ----

class EquipBoardTutorial : public BoardFixture {
protected:
    // The base SetUp has to run first: it empties the lists and marks the tutorial done, which
    // would overwrite the values set here.
    void SetUp() override {
        BoardFixture::SetUp();
        // The new game's bag: two helmets, an ammunition and a scope at level 1.
        Put(Bag(1), {1, 1});
        Put(Bag(2), {1, 1});
        Put(Bag(3), {5, 1});
        Put(Bag(4), {9, 1});
        info.FirstOpenEquip = false;
        info.EquipPanelStep = 0;
    }
};

// Walks the four pages: two merges in the bag, then two items equipped. On each page the refused
// drags and drops are tried before the right move, which still has to work afterwards, so a
// refusal can't have changed the page.
TEST_F(EquipBoardTutorial, EachStepLetsThroughOnlyItsMoveAndAdvancesOnIt) {
    EquipBoard board(info);
    ASSERT_TRUE(board.TutorialCanStart());
    // Recentre is expected when an allowed item goes to the wrong slot, Nothing when the source
    // may not be dragged or holds no item. On page 0, Bag(1) onto Bag(3) recentres, while Bag(2)
    // onto Bag(1) does nothing.
    struct Refusal {
        Slot from, to;
        Effect effect;
    };
    struct Step {
        int step;
        // Slot numbers rather than slots: the draggable ones are tried in both the bag and the
        // equipped row, the refused ones in the bag.
        std::vector<int> draggable, refusedDrags;
        std::vector<Refusal> refused;
        Slot from, to;
        Effect effect;
        // Signals expected from the finished move, in order. Pages 0 to 2 give true then false,
        // the last page a single false.
        std::vector<bool> signals;
    };
    const Step steps[] = {
        {0,
         {1},
         {2, 3},
         {{Bag(1), Bag(3), Effect::Recentre}, {Bag(2), Bag(1), Effect::Nothing}},
         Bag(1),
         Bag(2),
         Effect::Merge,
         {true, false}},
        {1,
         {3},
         {1, 4},
         {{Bag(3), Eq(4), Effect::Recentre}, {Bag(4), Bag(3), Effect::Nothing}},
         Bag(3),
         Bag(4),
         Effect::Merge,
         {true, false}},
        // A drag may start on equipped slot 2 (the number counts), but its drop does nothing.
        {2,
         {2},
         {3, 4},
         {{Eq(2), Bag(5), Effect::Nothing}, {Bag(2), Eq(1), Effect::Recentre}},
         Bag(2),
         Eq(2),
         Effect::Move,
         {true, false}},
        {3, {4}, {2}, {{Bag(4), Bag(5), Effect::Recentre}}, Bag(4), Eq(4), Effect::Move, {false}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.step);
        ASSERT_EQ(board.TutorialStep(), s.step);
        for (int n : s.draggable) {
            EXPECT_TRUE(board.MayDrag(Bag(n)));
            // The gate goes by number and does not look at the contents, so Eq(n) passes even
            // while it is empty.
            EXPECT_TRUE(board.MayDrag(Eq(n)));
        }
        for (int n : s.refusedDrags) EXPECT_FALSE(board.MayDrag(Bag(n))) << n;
        for (const Refusal& r : s.refused) EXPECT_EQ(board.Drop(r.from, r.to).effect, r.effect);
        EquipBoard::Outcome out = board.Drop(s.from, s.to);
        ASSERT_EQ(out.effect, s.effect);
        // A merge hands over its signals when EndMerge closes it, a move in the drop's own
        // outcome. EndMerge also unlocks the target, which pages 2 and 3 need as their source.
        const std::vector<bool> signals =
            out.effect == Effect::Merge ? board.EndMerge(s.to) : out.tutorialStep;
        EXPECT_EQ(signals, s.signals);
    }
    EXPECT_EQ(board.TutorialStep(), EquipBoard::kTutorialDone);
    EXPECT_TRUE(info.FirstOpenEquip);
    // Bag(7) is empty and was not draggable on the four pages, so a yes here shows that the gate
    // is gone.
    EXPECT_TRUE(board.MayDrag(Bag(7)));
    EXPECT_EQ(board.Drop(Eq(2), Bag(9)).effect, Effect::Move);
}

// Starting depends on the helmet in Bag(1), the running gate on the tutorial's own state. Putting
// ammunition there therefore blocks the start but leaves the gate up until EndTutorial. The board
// reads the record live, so a Put after its construction takes effect.
TEST_F(EquipBoardTutorial, ItStartsOnlyOverTheNewGamesHelmetAndCanBeEnded) {
    EquipBoard board(info);
    EXPECT_TRUE(board.TutorialCanStart());
    Put(Bag(1), {5, 1});
    EXPECT_FALSE(board.TutorialCanStart());
    EXPECT_TRUE(board.TutorialRunning()) << "the gate still holds until someone ends it";
    board.EndTutorial();
    EXPECT_FALSE(board.TutorialRunning());
    EXPECT_TRUE(board.MayDrag(Bag(9)));
    Put(Bag(1), {1, 1});
    EXPECT_FALSE(board.TutorialCanStart()) << "an ended tutorial never starts again";
}

// The panel left or the game restarted part way: the board made again on the
// saved record starts the tutorial on the page it reached.
TEST_F(EquipBoardTutorial, APageReachedEarlierStartsAgainWhenItsMoveCanBeMade) {
    const std::pair<Slot, Slot> moves[] = {
        {Bag(1), Bag(2)}, {Bag(3), Bag(4)}, {Bag(2), Eq(2)}, {Bag(4), Eq(4)}};
    for (const auto& [from, to] : moves) {
        SCOPED_TRACE(info.EquipPanelStep);
        EquipBoard again(info);
        ASSERT_TRUE(again.TutorialCanStart());
        const EquipBoard::Outcome out = again.Drop(from, to);
        if (out.effect == Effect::Merge) again.EndMerge(to);
    }
    EXPECT_FALSE(EquipBoard(info).TutorialCanStart()) << "over after the last page";

    // A page whose move is gone (its item moved away by other means) does not start.
    info.FirstOpenEquip = false;
    // Page 1 needs Bag(3) dropped on Bag(4), and the loop above has already emptied both.
    info.EquipPanelStep = 1;
    Put(Bag(3), {});
    EXPECT_FALSE(EquipBoard(info).TutorialCanStart());
}

// The move made here is the very one page 2 waits for, but FirstOpenEquip is true, so the tutorial
// counts as over. The stored step alone must not bring it back.
TEST_F(EquipBoardTutorial, AnEquipOutsideItsStepLeavesTheStepAlone) {
    info.FirstOpenEquip = true;
    info.EquipPanelStep = 2;
    EquipBoard board(info);
    const EquipBoard::Outcome out = board.Drop(Bag(2), Eq(2));
    EXPECT_EQ(out.effect, Effect::Move);
    EXPECT_TRUE(out.tutorialStep.empty());
    EXPECT_EQ(info.EquipPanelStep, 2);
}

// Covers records whose lists are shorter than the board. Reads past the end, slot number 0 and the
// trash give an empty item. Moving to Bag(3) needs a third entry in a level list of two, so the
// write has to grow it.
TEST_F(BoardFixture, SlotsOutOfRangeReadEmptyAndShortListsGrowOnWrite) {
    info.GridList.resize(3);
    info.GridLevelList.resize(2);
    Put(Bag(1), {2, 10});
    EquipBoard board(info);
    EXPECT_EQ(board.At(Bag(20)).id, 0);
    EXPECT_EQ(board.At(Bag(0)).id, 0);
    EXPECT_EQ(board.At(Eq(6)).id, 0);
    EXPECT_EQ(board.At(Trash()).id, 0);
    ASSERT_EQ(board.Drop(Bag(1), Bag(3)).effect, Effect::Move);
    EXPECT_EQ(info.GridLevelList.size(), 3u);
    EXPECT_EQ(board.At(Bag(3)).id, 2);
    EXPECT_EQ(board.At(Bag(3)).level, 10);
}

}  // namespace
}  // namespace arsenal_test
