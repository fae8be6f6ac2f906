/*
 * Checks the two slow paths of a drop: merging two items, and destroying one that needs a
 * confirmation. A merge writes its result to the lists at the drop but keeps the target's view
 * hidden until a delay has passed, so the tests look before, during and after that wait, including
 * when the panel closes or the game pauses within it. PanelDestroy answers the confirmation dialog
 * both ways and checks that the save, the marker and the totals follow.
 */
#include "tests/game/arsenal/equip_panel/EquipPanelFixture.h"

namespace arsenal_test {
namespace {

class PanelMerge : public EquipPanelFixture {
protected:
    // Two helmets of one id in bag slots 1 and 2, an ammunition in 3 and 4.
    void OpenTwoPairs() {
        // The levels 3 and 4 differ on purpose: the merged item gets their sum, 7, which cannot be
        // mistaken for either source. MergeEquip starts at 4, so one merge must make it 5.
        OpenWith([](PlayerInfo& p) {
            for (size_t i : {0u, 1u}) {
                p.GridList[i] = 1;
                p.GridLevelList[i] = 3 + static_cast<int>(i);
            }
            for (size_t i : {2u, 3u}) {
                p.GridList[i] = 5;
                p.GridLevelList[i] = 6;
            }
            p.MergeEquip = 4;
        });
    }
    int Syntheses() const {
        int n = 0;
        // The comparison adds 1 or 0, so this is the number of synthesis reports since the test
        // began.
        for (const auto& e : attribution_.events) n += e.id == AttributionEventType::SyntheticEquipment;
        return n;
    }
    // Looks at the left halves only; an entry may be null and then counts as not active.
    int ActiveHalves() const {
        int n = 0;
        for (const auto& h : panel->leftimages) n += h && h->gameObject()->activeSelf();
        return n;
    }
};

// The model changes at the drop, while the view, the compose broadcast and the synthesis report
// wait for the reveal.
TEST_F(PanelMerge, TheDropSavesTheResultAndTheRevealShowsItAfterItsDelay) {
    ASSERT_NO_FATAL_FAILURE(OpenTwoPairs());
    Drag(Bag(1), Bag(2));
    // At the drop: the lists hold the result, the source is empty, the target's view is hidden.
    EXPECT_EQ(At(Bag(1)).id, 0);
    EXPECT_EQ(At(Bag(2)).id, 1);
    EXPECT_EQ(At(Bag(2)).level, 7);
    EXPECT_EQ(save().MergeEquip, 5);
    EXPECT_EQ(SlotView(Bag(1))->gridItem.get(), nullptr);
    GridItem* b = SlotView(Bag(2))->gridItem.get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Item->color.a, 0) << "the target hides until the reveal";
    EXPECT_EQ(b->ItemLevel, 4) << "it still shows the old item";
    EXPECT_EQ(bus.halves, 1);
    EXPECT_EQ(ActiveHalves(), 1);
    EXPECT_EQ(bus.compose, 0);
    EXPECT_EQ(Syntheses(), 0);
    // Nothing may be dropped on the hidden target meanwhile.
    Drag(Bag(3), Bag(2));
    EXPECT_EQ(At(Bag(3)).id, 5);
    EXPECT_EQ(At(Bag(2)).level, 7);
    // The small extra time carries the clock safely past the delay despite the frame steps.
    StepSeconds(GridPoolItem::kMergeReveal + 0.05);
    EXPECT_EQ(b->Item->color.a, 1);
    EXPECT_EQ(b->ItemID, 1);
    EXPECT_EQ(b->ItemLevel, 7);
    EXPECT_EQ(b->text_Level->text, "7");
    EXPECT_EQ(bus.compose, 1);
    // Tiers are counted from 0 here, so the merged id 1 gives 0.
    EXPECT_EQ(bus.composeTiers, std::vector<int>{0}) << "the particle of the result's tier";
    EXPECT_GT(Playing(DBMusic::ColorCompose), 0);
    EXPECT_EQ(Syntheses(), 1);
    EXPECT_EQ(ActiveHalves(), 0) << "the halves have played out";
    // Bag slot 3 still holds its id 5, because the earlier drop was refused. The same drag now
    // empties it, which shows that the target is no longer locked.
    Drag(Bag(3), Bag(2));
    EXPECT_EQ(At(Bag(3)).id, 0) << "the revealed target merges again";
}

TEST_F(PanelMerge, TwoMergesInQuickSuccessionEachGetTheirOwnHalves) {
    ASSERT_NO_FATAL_FAILURE(OpenTwoPairs());
    Drag(Bag(1), Bag(2));
    Drag(Bag(3), Bag(4));
    EXPECT_EQ(bus.halves, 2);
    // The second merge starts while the first pair is on screen, so it needs a pair of its own
    // instead of restarting the first.
    EXPECT_EQ(ActiveHalves(), 2) << "the first pair still plays";
    EXPECT_EQ(panel->leftimages.size(), 2u);
    EXPECT_EQ(panel->rightimages.size(), 2u);
    StepSeconds(0.4);
    EXPECT_EQ(bus.compose, 2);
    EXPECT_EQ(Syntheses(), 2);
}

// Since the lists already hold the result at the drop, closing has no item to rescue; what it must
// still do is send the report the reveal would have sent.
TEST_F(PanelMerge, ClosingDuringTheWaitLosesAndDuplicatesNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenTwoPairs());
    Drag(Bag(1), Bag(2));
    EventManager::Broadcast(UIButtonEvent::OutCloseEquipPanel);
    Step(2);
    // From here the panel member points to a destroyed object, so the checks read the save until
    // OpenPanel sets it again.
    EXPECT_EQ(ui().GetUibasic(ClassEnum::UIType::UIEquipPanel), nullptr) << "closing destroys the panel";
    int items = 0;
    for (int id : save().GridList) items += id != 0;
    // Four items were seeded and one merge turns two into one, leaving 3.
    EXPECT_EQ(items, 3);
    EXPECT_EQ(save().GridList[0], 0);
    EXPECT_EQ(save().GridList[1], 1);
    EXPECT_EQ(save().GridLevelList[1], 7);
    EXPECT_EQ(Syntheses(), 1) << "the cut-short merge is still reported, once";
    StepSeconds(0.5);
    // Waiting past the reveal time shows that no leftover timer reports the merge a second time.
    EXPECT_EQ(Syntheses(), 1);
    // Opened again, the panel shows the merged item where it was dropped.
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EXPECT_EQ(ViewId(Bag(2)), 1);
    EXPECT_EQ(SlotView(Bag(2))->gridItem->ItemLevel, 7);
    EXPECT_EQ(ViewId(Bag(1)), 0);
    EXPECT_FALSE(panel->Board()->Locked(Bag(2)));
}

TEST_F(PanelMerge, ASaveOnPauseDuringTheWaitHoldsTheResult) {
    ASSERT_NO_FATAL_FAILURE(OpenTwoPairs());
    Drag(Bag(1), Bag(2));
    // The pause falls inside the wait, so the file on disk must hold the merged item although its
    // view is still hidden.
    world().AppPause(true);
    Step();
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_EQ(disk.GridList[0], 0);
    EXPECT_EQ(disk.GridList[1], 1);
    EXPECT_EQ(disk.GridLevelList[1], 7);
    EXPECT_EQ(disk.MergeEquip, 5);
    world().AppPause(false);
    StepSeconds(0.4);
    EXPECT_EQ(SlotView(Bag(2))->gridItem->ItemLevel, 7);
}

class PanelDestroy : public EquipPanelFixture {};

TEST_F(PanelDestroy, TheConfirmationCancelsOrDestroysAndTheTotalsFollowAnEquippedDestroy) {
    // Both items ask before they go: the bag item because of its level 20, the equipped id 6
    // because it is tier 2.
    ASSERT_NO_FATAL_FAILURE(OpenWith([](PlayerInfo& p) {
        p.GridList[4] = 1;
        p.GridLevelList[4] = 20;
        p.EquipList[1] = 6;
        p.EquipLevelList[1] = 4;
    }));
    const std::string check = "Canvas/UIEquipPanel/DestroyCheck";
    // Taken while the item is equipped and compared with zero further down; if it were zero from
    // the start, the final check would prove nothing.
    const std::string power = panel->InfoTextList[3]->text;
    Drag(Bag(5), Trash());
    ASSERT_TRUE(Shown(check));
    ASSERT_TRUE(Tap(check + "/Dialog/CancelDestroy"));
    EXPECT_FALSE(Shown(check));
    EXPECT_EQ(At(Bag(5)).level, 20);
    EXPECT_TRUE(ViewUnder(Bag(5)));
    Drag(Bag(5), Trash());
    ASSERT_TRUE(Tap(check + "/Dialog/SureDestroy"));
    EXPECT_FALSE(Shown(check));
    EXPECT_EQ(At(Bag(5)).id, 0);
    EXPECT_EQ(ViewId(Bag(5)), 0);
    // Still 1 after two drags to the trash, so the cancelled one sold nothing.
    EXPECT_EQ(bus.sell, 1);
    EXPECT_GT(Playing(DBMusic::Upgrade), 0);
    // An equipped tier-2 item: confirmed, it takes its power and its bonus with it.
    Drag(Eq(2), Trash());
    ASSERT_TRUE(Tap(check + "/Dialog/SureDestroy"));
    EXPECT_EQ(At(Eq(2)).id, 0);
    // 22 × 4 = 88 is lost, leaving 912. The destroyed bag item must not have changed the power.
    EXPECT_EQ(save().fighting, 1000 - RateOf(6) * 4);
    EXPECT_TRUE(MarkerShown(2));
    EXPECT_NE(power, "+0.00%");
    EXPECT_EQ(panel->InfoTextList[3]->text, "+0.00%") << "the damage row follows the destroy";
}

}  // namespace
}  // namespace arsenal_test
