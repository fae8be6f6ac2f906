/*
 * Pins down how a rect's anchors, pivot, size and position become pixels on screen, and how
 * changes flow back. Tests build rects with `MakeRect`, then read them through `ScreenRectOf`,
 * which runs the canvas layout first; those that read transforms directly call `UpdateLayout`
 * themselves when rect data has been written. Screen y grows upwards from the bottom-left corner,
 * and `Rect` holds the lower-left corner and the size. The rect data and the transform describe
 * the same place, so several tests change one and expect the other to follow.
 */
#include "engine/core/TweenManager.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

class RectLayoutTest : public UiFixture {};

// A rect's spec beside the pixels it should cover.
struct RectCase {
    const char* what;
    RectSpec spec;
    Rect screen;  // expected on a 1280x720 screen (canvas units are pixels there)
};

// The pivot point lies at the anchor plus the position, and the rect is laid around it. For "moved
// from the centre" that is (640 + 20, 360 - 30) = (660, 330), less half of 100x50, giving (610,
// 305). When the anchors differ, the size is added to the span between them: the margins case is
// 1280 - 40 = 1240 wide and 720 - 20 = 700 high.
TEST_F(RectLayoutTest, ResolvesAnchorsPivotSizeAndPositionAgainstTheCanvas) {
    const RectCase cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}}, {590, 335, 100, 50}},
        {"moved from the centre",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {20, -30}},
         {610, 305, 100, 50}},
        {"top-left corner, pivot top-left",
         {{0, 1}, {0, 1}, {0, 1}, {200, 80}, {10, -10}},
         {10, 630, 200, 80}},
        {"bottom-right, pivot bottom-right", {{1, 0}, {1, 0}, {1, 0}, {50, 50}, {0, 0}}, {1230, 0, 50, 50}},
        {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}}, {20, 10, 1240, 700}},
        {"stretched along x at the top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}}, {0, 660, 1280, 60}},
        {"pivot off-centre moves the rect, not the anchor",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0, 0}},
         {640, 360, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* g = MakeRect(c.what, nullptr, c.spec);
        ExpectRectNear(ScreenRectOf(g), c.screen);
    }
}

TEST_F(RectLayoutTest, ChildrenResolveAgainstTheirParentsRect) {
    GameObject* panel = MakeRect("Panel", nullptr, {{0, 0}, {0, 0}, {0, 0}, {400, 300}, {100, 50}});
    // Anchor and pivot are both the top-right corner. The panel's corner is at (500, 350), so the
    // child's corner is at (495, 345) and its lower-left at (455, 315).
    GameObject* child = MakeRect("Child", panel, {{1, 1}, {1, 1}, {1, 1}, {40, 30}, {-5, -5}});
    ExpectRectNear(ScreenRectOf(child), {455, 315, 40, 30});
    // The parent growing carries the anchored child with its corner.
    panel->transform().rect()->sizeDelta = Vec2(500, 300);
    ExpectRectNear(ScreenRectOf(child), {555, 315, 40, 30});
}

// With match 0 the scale is the width ratio to 1280, with match 1 the height ratio to 720. In
// between the two are blended by powers: 2560x360 gives ratios 2 and 0.5, and at 0.5 their
// geometric mean is 1, where a plain average would give 1.25.
TEST_F(RectLayoutTest, CanvasScalesWithTheScreenFromItsReferenceResolution) {
    GameObject* g = MakeRect("Box", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {640, 360}});
    struct Case {
        int w, h;
        float match;
        float scale;
    } cases[] = {
        {1280, 720, 0, 1}, {2560, 1440, 0, 2}, {640, 360, 1, 0.5f}, {1280, 1440, 1, 2}, {2560, 360, 0.5f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        // Both the screen size and the match feed the scale, so they are set before anything is
        // read.
        canvas_->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas_->scaleFactor(), c.scale, 1e-5f);
        const Rect r = ScreenRectOf(g);
        EXPECT_NEAR(r.x, 640 * c.scale, 1e-3f);
        EXPECT_NEAR(r.width, 100 * c.scale, 1e-3f);
        // Screen to canvas and back.
        EXPECT_NEAR(canvas_->ScreenToCanvas(Vec2(r.x, r.y)).x, 640, 1e-3f);
        EXPECT_NEAR(canvas_->CanvasToScreen(Vec2(640, 360)).y, 360 * c.scale, 1e-3f);
    }
}

TEST_F(RectLayoutTest, ScreenPointMapsIntoAScaledRotatedRect) {
    GameObject* g = MakeRect("Card", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}});
    g->transform().SetLocalEulerAngles(Vec3(0, 0, 90));
    g->transform().SetLocalScale(Vec3(2, 2, 1));
    canvas_->UpdateLayout();
    // Filled in by the mapping; the results are in the rect's own units, with the pivot at zero.
    Vec2 local;
    // Local +x points up the screen after a quarter turn; twice as far per unit.
    ASSERT_TRUE(RectLayout::ScreenPointToLocalPoint(g->transform(), Vec2(640, 360 + 100), local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    // After the turn the 200 width runs up the screen and reaches 100 * 2 = 200 pixels from the
    // centre, so 190 is inside. The height now runs sideways and reaches 50 * 2 = 100, so 190 is
    // outside.
    EXPECT_TRUE(RectLayout::ContainsScreenPoint(g->transform(), Vec2(640, 360 + 190)));
    EXPECT_FALSE(RectLayout::ContainsScreenPoint(g->transform(), Vec2(640 + 190, 360)));
    // The world point under the screen point lies on the card's plane, even tilted.
    g->transform().SetLocalEulerAngles(Vec3(0, 60, 0));
    Vec3 world;
    ASSERT_TRUE(RectLayout::ScreenPointToWorldPoint(g->transform(), Vec2(700, 380), world));
    EXPECT_NEAR(world.x, 700, 1e-3f);
    EXPECT_NEAR(world.y, 380, 1e-3f);
    EXPECT_NEAR(g->transform().InverseTransformPoint(world).z, 0, 1e-3f);
    // The point is 60 pixels right of the centre, and a plane turned 60 degrees about y falls back
    // by tan(60) for each unit of x: about -103.9.
    EXPECT_NEAR(world.z, -std::tan(glm::radians(60.0f)) * 60, 1e-2f);
    // Seen edge-on the rect has no points.
    g->transform().SetLocalEulerAngles(Vec3(0, 90, 0));
    EXPECT_FALSE(RectLayout::ScreenPointToLocalPoint(g->transform(), Vec2(640, 360), local));
}

TEST_F(RectLayoutTest, LocalMovesAndAnchoredPositionsStayInStep) {
    GameObject* g = MakeRect("Badge", nullptr, {{0, 1}, {0, 1}, {0.5f, 0.5f}, {100, 100}, {100, -100}});
    canvas_->UpdateLayout();
    // Anchored (100, -100) from the top-left corner: local (-540, 260) from the canvas centre.
    EXPECT_NEAR(g->transform().localPosition().x, -540, 1e-3f);
    EXPECT_NEAR(g->transform().localPosition().y, 260, 1e-3f);

    // A local-move tween moves the rect, and the anchored position follows it.
    Tweens::LocalMoveY(g->transform(), 200, 0.5f)->SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(g->transform().localPosition().y, 200);
    EXPECT_NEAR(RectLayout::GetAnchoredPosition(g->transform()).y, -160, 1e-3f);
    canvas_->UpdateLayout();
    EXPECT_FLOAT_EQ(g->transform().localPosition().y, 200);  // the layout does not pull it back

    // Setting the anchored position moves the object at once.
    RectLayout::SetAnchoredPosition(g->transform(), Vec2(0, 0));
    EXPECT_NEAR(g->transform().position().x, 0, 1e-3f);
    EXPECT_NEAR(g->transform().position().y, 720, 1e-3f);

    // Writing the rect data directly takes effect at the next layout.
    g->transform().rect()->anchoredPosition = Vec2(50, -50);
    canvas_->UpdateLayout();
    EXPECT_NEAR(g->transform().position().x, 50, 1e-3f);
    EXPECT_NEAR(g->transform().position().y, 670, 1e-3f);
}

TEST_F(RectLayoutTest, ReparentingKeepsTheWorldPlaceWhenAsked) {
    GameObject* a = MakeRect("A", nullptr, {{0, 0}, {0, 0}, {0, 0}, {300, 300}, {100, 100}});
    GameObject* b = MakeRect("B", nullptr, {{0, 0}, {0, 0}, {0, 0}, {300, 300}, {600, 100}});
    GameObject* item = MakeRect("Item", a, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50}, {0, 0}});
    ExpectRectNear(ScreenRectOf(item), {225, 225, 50, 50});
    // `true` keeps the place on screen, so the anchored position must be rewritten. The item's
    // centre is at x 250 and b's centre at 600 + 150 = 750, hence -500.
    item->transform().SetParent(&b->transform(), true);
    ExpectRectNear(ScreenRectOf(item), {225, 225, 50, 50});
    EXPECT_NEAR(item->transform().rect()->anchoredPosition.x, -500, 1e-3f);
    // Without keeping the world place the rect data holds: it sits in b's middle.
    item->transform().SetParent(&a->transform(), true);
    item->transform().SetParent(&b->transform(), false);
    canvas_->UpdateLayout();
    EXPECT_NEAR(item->transform().rect()->anchoredPosition.x, 0, 1e-3f);
    ExpectRectNear(ScreenRectOf(item), {725, 225, 50, 50});
}

TEST_F(RectLayoutTest, SetSizeWithCurrentAnchorsAccountsForStretch) {
    GameObject* panel = MakeRect("Panel", nullptr, {{0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0}});
    GameObject* bar = MakeRect("Bar", panel, {{0, 0}, {1, 0}, {0, 0}, {0, 20}, {0, 0}});
    // The bar's anchors span the panel's 400 width, and its size is that span plus `sizeDelta`. A
    // width of 300 therefore needs 300 - 400 = -100.
    RectLayout::SetSizeWithCurrentAnchors(bar->transform(), RectLayout::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(bar->transform().rect()->sizeDelta.x, -100);
    EXPECT_FLOAT_EQ(RectLayout::Size(bar->transform()).x, 300);
}

}  // namespace
}  // namespace eng::test
