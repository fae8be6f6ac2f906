/*
 * Draws the equipment board and judges it by counting pixels near an expected colour inside a
 * widget's screen rectangle. Each test fills a save, opens the board on it, steps or drags,
 * renders, and then compares counts. The counts belong to the last rendered picture, so a change
 * on the board has to be rendered before it is measured. Where the colour of an empty slot is
 * measured, the limit is taken from a slot that stays empty.
 */
#include <array>

#include "tests/game/arsenal/equip_panel/EquipPanelFixture.h"
#include "tests/support/PictureFixture.h"

namespace arsenal_test {
namespace {

// The equipment board as pictures (with EW_PICTURE_DIR set they are kept).
class GearPictures : public EquipPanelOn<eng::test::PictureFixture> {
protected:
    // Every tier in the bag and on the equipped row: ids 1..24 over the 24 slots.
    void OpenFull() {
        OpenWith([](PlayerInfo& p) {
            for (int k = 0; k < 19; ++k) {
                p.GridList[static_cast<size_t>(k)] = k + 1;
                // Index 11 (id 12) and index 15 (id 16) get level 100. Index 7 (id 8) gets 3 + 7 *
                // 7 = 52, which makes it the slot without a max badge.
                p.GridLevelList[static_cast<size_t>(k)] = k % 4 == 3 && k > 10 ? 100 : 3 + 7 * k;
            }
            for (int e = 0; e < 5; ++e) {
                p.EquipList[static_cast<size_t>(e)] = 20 + e;
                p.EquipLevelList[static_cast<size_t>(e)] = 10 + e;
            }
        });
    }
    eng::Rect ScreenOf(eng::GameObject* g) {
        // Layouts are brought up to date first, so that the rectangle is not that of an earlier
        // arrangement.
        eng::EventSystem::current().UpdateLayouts();
        return eng::RectLayout::ScreenRect(g->transform());
    }
    int Near(eng::Rect r, std::array<int, 3> rgb, int tol = 40) const {
        // The rectangle's y runs up from the bottom while the picture's rows run down from the
        // top. In a picture 720 high, y 100 with height 50 starts at row 570.
        return CountNear(static_cast<int>(r.x), static_cast<int>(height() - r.y - r.height),
                         static_cast<int>(r.width), static_cast<int>(r.height), rgb, tol);
    }
    int Stars(EquipBoard::Slot s) { return Near(ScreenOf(SlotView(s)->gameObject()), {255, 214, 90}, 30); }
    void Shot(const std::string& name) {
        Render();
        EXPECT_TRUE(NotBlank()) << name;
        EXPECT_TRUE(SaveShot(name));
    }
};

TEST_F(GearPictures, TheBagShowsEveryTierWithItsStarsAndTheMaxBadge) {
    // An ASSERT inside a helper leaves just that helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(OpenFull());
    Step();
    Shot("gear_bag_tiers");
    // Stars grow with the tier: slot 1 holds a tier-1 item, 4 a tier-4 one.
    const int one = Stars(Bag(1)), two = Stars(Bag(2)), four = Stars(Bag(4));
    EXPECT_GT(one, 20);
    EXPECT_GT(two, one + 20);
    EXPECT_GT(four, two + 40);
    // Bag slot 12 holds id 12 (tier 4) at level 100: its red max badge shows.
    EXPECT_GT(Near(ScreenOf(SlotView(Bag(12))->gameObject()), {214, 64, 52}, 30), 100);
    // Id 8 is also a tier-4 item, but at level 52, so the badge has to follow the level and not
    // the tier.
    EXPECT_LT(Near(ScreenOf(SlotView(Bag(8))->gameObject()), {214, 64, 52}, 30), 10);
    // A tier-4 item's level is written in the tier's gold.
    EXPECT_GT(Near(ScreenOf(SlotView(Eq(5))->gameObject()), {209, 175, 112}, 30), 10);
    // Every occupied slot shows its picture: far more than the empty frame's two colours.
    for (int k : {1, 6, 11, 16, 19}) EXPECT_TRUE(ViewId(Bag(k)) != 0) << k;
}

TEST_F(GearPictures, AMergeMidRevealHidesTheTargetBetweenItsHalves) {
    ASSERT_NO_FATAL_FAILURE(OpenWith([](PlayerInfo& p) {
        p.GridList[6] = 2;
        p.GridLevelList[6] = 10;
        p.GridList[7] = 2;
        p.GridLevelList[7] = 12;
    }));
    Step();
    Render();
    const eng::Rect target = ScreenOf(SlotView(Bag(8))->gameObject());
    // Bag slot 9 is never filled here, so its count of frame colour is the measure of an empty
    // slot.
    const int empty = Near(ScreenOf(SlotView(Bag(9))->gameObject()), {34, 44, 62}, 6);
    EXPECT_GT(Stars(Bag(8)), 20) << "a tier-2 item before";
    Drag(Bag(7), Bag(8));
    // This is short enough to stop inside the reveal; the 0.4 s further down carry it past the
    // end.
    StepSeconds(0.03);
    Shot("gear_merge_reveal");
    EXPECT_TRUE(panel->leftimages[0]->gameObject()->activeSelf());
    EXPECT_LT(Near(target, {34, 44, 62}, 6), empty - 1500) << "the halves meet over the target";
    EXPECT_LT(Stars(Bag(8)), 5) << "while the target's own view is hidden";
    EXPECT_GT(Near(ScreenOf(SlotView(Bag(7))->gameObject()), {34, 44, 62}, 6), empty - 100)
        << "the source is empty";
    StepSeconds(0.4);
    Render();
    EXPECT_GT(Stars(Bag(8)), 40) << "revealed as a tier-3 item";
    EXPECT_FALSE(panel->leftimages[0]->gameObject()->activeSelf());
}

TEST_F(GearPictures, TheTooltipAndTheDestroyConfirmationAreDrawnOverTheBoard) {
    ASSERT_NO_FATAL_FAILURE(OpenWith([](PlayerInfo& p) {
        p.GridList[0] = 11;
        p.GridLevelList[0] = 30;
    }));
    const eng::Vec2 at = Centre(SlotView(Bag(1))->gameObject());
    eng::Input::PointerDown(0, at);
    Step();
    StepSeconds(0.25);
    Shot("gear_tooltip");
    const eng::Rect tip = ScreenOf(panel->EquipProp.get());
    EXPECT_GT(Near(tip, {11, 19, 32}, 8), static_cast<int>(tip.width * tip.height * 0.4f)) << "its dark card";
    EXPECT_GT(Near(tip, {61, 129, 179}, 40), 40) << "the tier-3 name in blue";
    // The held press is lifted first, so that the drag begins as a gesture of its own.
    eng::Input::PointerUp(0, at);
    Step();
    Drag(Bag(1), Trash());
    Shot("gear_destroy_confirm");
    const eng::Rect dialog = ScreenOf(Find("Canvas/UIEquipPanel/DestroyCheck/Dialog"));
    EXPECT_GT(Near(dialog, {192, 68, 60}, 30), 2000) << "the red Sure button";
    const std::array<int, 3> corner = PictureFixture::At(20, 20);
    EXPECT_LT(corner[0] + corner[1] + corner[2], 90) << "the board dims behind it";
}

}  // namespace
}  // namespace arsenal_test
