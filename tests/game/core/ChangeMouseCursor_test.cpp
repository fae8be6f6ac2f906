/*
 * Checks that the cursor picture sits at the mouse on a canvas sorted above the fixture's, lets
 * clicks through and is hidden when its component is disabled. Each round moves the pointer, steps
 * a frame so the component can follow, and lays the canvas out before measuring.
 */
#include "game/core/ChangeMouseCursor.h"

#include "engine/input/Input.h"
#include "engine/ui/RectLayout.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

class ChangeMouseCursorTest : public eng::test::UiFixture {};

TEST_F(ChangeMouseCursorTest, ItsPictureFollowsTheMouseAboveEveryScreen) {
    auto* holder = eng::GameObject::Create("Cursor");
    auto c = std::make_unique<ChangeMouseCursor>();
    c->mouseTexture = "UI/Arrow";
    auto* cursor = static_cast<ChangeMouseCursor*>(holder->Attach(std::move(c)));
    ASSERT_NE(cursor->cursor(), nullptr);
    EXPECT_EQ(cursor->cursor()->sprite, "UI/Arrow");
    EXPECT_FALSE(cursor->cursor()->raycastTarget);  // it never takes a click meant for the screen under it

    for (eng::Vec2 mouse : {eng::Vec2(100, 200), eng::Vec2(1275, 5)}) {
        eng::Input::PointerMove(0, mouse);
        Step();
        auto* overlay = cursor->cursor()->canvas();
        ASSERT_NE(overlay, nullptr);
        overlay->UpdateLayout();
        const eng::Rect r = eng::RectLayout::ScreenRect(cursor->cursor()->transform());
        EXPECT_NEAR(r.x, mouse.x, 1e-3);
        // The rect's y is its bottom edge: for the mouse at (100, 200) the picture spans x 100 to
        // 110 and y 190 to 200.
        EXPECT_NEAR(r.y + r.height, mouse.y, 1e-3);  // its top-left corner at the mouse
        EXPECT_NEAR(r.width, 10, 1e-3);
        EXPECT_NEAR(r.height, 10, 1e-3);
        EXPECT_GT(overlay->sortingOrder, canvas_->sortingOrder);
    }
    cursor->SetEnabled(false);
    EXPECT_FALSE(cursor->cursor()->gameObject()->activeInHierarchy());
}

}  // namespace
