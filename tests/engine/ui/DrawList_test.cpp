/*
 * Builds small canvas trees and checks the list of items the canvas would draw: graphics in order,
 * corners and clip rectangles in screen pixels, colours with group alpha multiplied in. The second
 * test covers branches that must yield no item at all.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

class DrawList : public UiFixture {};

TEST_F(DrawList, ListsGraphicsBackToFrontWithScreenPlacementAlphaAndClip) {
    GameObject* panel =
        MakeRect("Panel", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {0, 0}});
    Image* bg = panel->AddComponent<Image>();
    bg->sprite = "Sprite/PanelBg";
    bg->color = Color{1, 0, 0, 0.8f};
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    panel->AddComponent<RectMask>();
    auto* label =
        MakeRect("Label", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {300, 0}})->AddComponent<Text>();
    label->text = "Hi <color=#00FF00>there</color>";
    Image* hidden = MakeImage("Hidden", panel, {0, 0});
    hidden->SetCanvasAlpha(0);
    Screen::SetSize(2560, 1440);  // everything doubles on screen

    const auto items = canvas_->BuildDrawList();
    ASSERT_EQ(items.size(), 2u);  // a fully faded graphic is left out
    const UiDrawItem& a = items[0];
    EXPECT_EQ(a.image, bg);
    EXPECT_EQ(a.text, nullptr);
    EXPECT_EQ(a.image->sprite, "Sprite/PanelBg");
    // The panel is 400x200 about the canvas centre; doubled it is 800x400 about (1280, 720), so it
    // starts at 880, 520.
    ExpectRectNear(Rect::MinMax(a.corners[0], a.corners[2]), {880, 520, 800, 400});
    // The item's colour already carries the group, 0.8 * 0.5 = 0.4, while alpha holds the group's
    // 0.5 by itself.
    EXPECT_FLOAT_EQ(a.color.a, 0.4f);
    EXPECT_FLOAT_EQ(a.alpha, 0.5f);
    EXPECT_FALSE(a.clipped);  // the mask clips what is below it, not itself
    EXPECT_NEAR(a.pixelsPerUnit, 2, 1e-5f);

    const UiDrawItem& b = items[1];
    EXPECT_EQ(b.text, label);
    EXPECT_TRUE(b.clipped);
    ExpectRectNear(b.clipRect, {880, 520, 800, 400});
    // The label fills the panel but sits 300 to the right, 600 on screen: 880 + 600 = 1480. It
    // meets the clip only from 1480 to 1680, which is enough to be listed, and its corners are not
    // cut to the clip.
    ExpectRectNear(Rect::MinMax(b.corners[0], b.corners[2]), {1480, 520, 800, 400});
    ASSERT_EQ(b.text->lines().size(), 1u);
    const auto& runs = b.text->lines()[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(b.text->RunColor(runs[1], b.alpha), (Color{0, 1, 0, 0.5f}));
    // The local rect maps onto the corners.
    const Vec4 corner = b.localToScreen * Vec4(b.localRect.x, b.localRect.y, 0, 1);
    EXPECT_NEAR(corner.x, b.corners[0].x, 1e-3f);
    EXPECT_NEAR(corner.y, b.corners[0].y, 1e-3f);
}

TEST_F(DrawList, InactiveBranchesAndMaskedOutItemsAreLeftOut) {
    GameObject* view =
        MakeRect("View", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}});
    view->AddComponent<RectMask>();
    // View spans -50 to 50 across and Inner 450 to 550, so nothing is left of their intersection.
    GameObject* inner =
        MakeRect("Inner", view, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {500, 0}});
    inner->AddComponent<RectMask>();
    MakeImage("Gone", inner, {0, 0});  // the two masks do not overlap
    Image* off = MakeImage("Off", nullptr, {0, 0});
    off->gameObject()->SetActive(false);
    EXPECT_TRUE(canvas_->BuildDrawList().empty());
}

}  // namespace
}  // namespace eng::test
