#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

// Screen point of a canvas position on the 1280x720 screen (the canvas centre is 640, 360).
Vec2 At(float x, float y) {
    return Vec2(640 + x, 360 + y);
}

class HitTest : public UiFixture {};

TEST_F(HitTest, LaterSiblingsAndChildrenAreOnTop) {
    Image* back = MakeImage("Back", nullptr, {0, 0}, {400, 400});
    Image* front = MakeImage("Front", nullptr, {100, 0}, {200, 200});
    Image* child = MakeImage("Child", back->gameObject(), {-100, 0}, {100, 100});
    EXPECT_EQ(Hit(At(150, 0)), front->gameObject());   // front covers back
    EXPECT_EQ(Hit(At(-100, 0)), child->gameObject());  // a child is above its parent
    EXPECT_EQ(Hit(At(-180, 180)), back->gameObject());
    EXPECT_EQ(Hit(At(500, 0)), nullptr);
    // Moving the back panel last puts it, and its child, over the front one.
    back->transform().SetAsLastSibling();
    EXPECT_EQ(Hit(At(150, 0)), back->gameObject());
    // Edges belong to the rect.
    EXPECT_EQ(Hit(At(200, 200)), back->gameObject());
}

TEST_F(HitTest, SkipsWhatCannotTakeThePointer) {
    Image* under = MakeImage("Under", nullptr, {0, 0}, {300, 300});
    Image* over = MakeImage("Over", nullptr, {0, 0}, {300, 300});
    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    } cases[] = {
        {"raycast target off", [&] { over->raycastTarget = false; }, [&] { over->raycastTarget = true; }},
        {"graphic disabled", [&] { over->SetEnabled(false); }, [&] { over->SetEnabled(true); }},
        {"object inactive", [&] { over->gameObject()->SetActive(false); },
         [&] { over->gameObject()->SetActive(true); }},
        {"filter refuses",
         [&] { over->raycastFilter = [](Vec2, Vec2 local) { return glm::length(local) < 10; }; },
         [&] { over->raycastFilter = nullptr; }},
        {"scaled to nothing", [&] { over->transform().SetLocalScale(Vec3(0)); },
         [&] { over->transform().SetLocalScale(Vec3(1)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Hit(At(50, 50)), over->gameObject());
        c.apply();
        EXPECT_EQ(Hit(At(50, 50)), under->gameObject());
        c.undo();
    }
    // A transparent image still takes the pointer, as an invisible button does.
    over->color.a = 0;
    EXPECT_EQ(Hit(At(50, 50)), over->gameObject());
    // A text takes it too, unless told not to.
    auto* label = MakeRect("Label", nullptr, {})->AddComponent<Text>();
    EXPECT_EQ(Hit(At(0, 0)), label->gameObject());
    label->raycastTarget = false;
    EXPECT_EQ(Hit(At(0, 0)), over->gameObject());
}

TEST_F(HitTest, MasksHideWhatLiesOutsideThem) {
    GameObject* view =
        MakeRect("View", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}});
    view->AddComponent<RectMask>();
    Image* below = MakeImage("Below", nullptr, {0, 0}, {800, 600});
    below->transform().SetAsFirstSibling();
    Image* row = MakeImage("Row", view, {0, 100}, {200, 100});  // half of it sticks out above the view
    EXPECT_EQ(Hit(At(0, 80)), row->gameObject());               // the inside half
    EXPECT_EQ(Hit(At(0, 120)), below->gameObject());            // the clipped half lets the pointer through
    // Nested masks clip to the smaller of the two.
    GameObject* inner = MakeRect("Inner", view, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50}, {0, 0}});
    inner->AddComponent<RectMask>();
    Image* deep = MakeImage("Deep", inner, {0, 0}, {400, 400});
    EXPECT_EQ(Hit(At(20, 20)), deep->gameObject());
    EXPECT_EQ(Hit(At(60, 0)), below->gameObject());
    // A disabled mask clips nothing.
    view->GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_EQ(Hit(At(0, 120)), row->gameObject());
}

TEST_F(HitTest, CanvasGroupsThatDoNotBlockLetThePointerThrough) {
    Image* under = MakeImage("Under", nullptr, {0, 0}, {300, 300});
    GameObject* panel =
        MakeRect("Panel", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {0, 0}});
    auto* group = panel->AddComponent<CanvasGroup>();
    Image* button = MakeImage("Button", panel, {0, 0}, {100, 100});
    EXPECT_EQ(Hit(At(0, 0)), button->gameObject());
    group->blocksRaycasts = false;
    EXPECT_EQ(Hit(At(0, 0)), under->gameObject());
    // A group below that ignores its parents blocks again.
    GameObject* sub = MakeRect("Sub", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}});
    auto* subGroup = sub->AddComponent<CanvasGroup>();
    subGroup->ignoreParentGroups = true;
    Image* inSub = MakeImage("InSub", sub, {0, 0}, {50, 50});
    EXPECT_EQ(Hit(At(0, 0)), inSub->gameObject());
    EXPECT_EQ(Hit(At(40, 40)), under->gameObject());  // the plain button under the group is still see-through
    // Alpha and interactable do not change what is hit.
    group->blocksRaycasts = true;
    group->alpha = 0;
    group->interactable = false;
    EXPECT_EQ(Hit(At(40, 40)), button->gameObject());
}

TEST_F(HitTest, CombinedGroupStateMultipliesDownTheTree) {
    GameObject* a = MakeRect("A", nullptr, {});
    GameObject* b = MakeRect("B", a, {});
    GameObject* c = MakeRect("C", b, {});
    auto* ga = a->AddComponent<CanvasGroup>();
    auto* gb = b->AddComponent<CanvasGroup>();
    ga->alpha = 0.5f;
    gb->alpha = 0.5f;
    ga->interactable = false;
    CanvasGroup::State s = CanvasGroup::Combined(c->transform());
    EXPECT_FLOAT_EQ(s.alpha, 0.25f);
    EXPECT_FALSE(s.interactable);
    EXPECT_TRUE(s.blocksRaycasts);
    gb->ignoreParentGroups = true;
    s = CanvasGroup::Combined(c->transform());
    EXPECT_FLOAT_EQ(s.alpha, 0.5f);
    EXPECT_TRUE(s.interactable);
}

TEST_F(HitTest, TopCanvasWinsBySortingOrder) {
    Image* low = MakeImage("Low", nullptr, {0, 0});
    GameObject* overlay = GameObject::Create("Overlay");
    auto* top = overlay->AddComponent<Canvas>();
    GameObject* g = GameObject::Create("Cover", overlay);
    g->transform().EnsureRect().sizeDelta = Vec2(100, 100);
    Image* cover = g->AddComponent<Image>();
    auto canvases = Canvas::RootCanvases();
    ASSERT_EQ(canvases.size(), 2u);
    EXPECT_EQ(canvases.back(), top);  // enabled later, drawn later
    top->sortingOrder = -1;
    canvases = Canvas::RootCanvases();
    EXPECT_EQ(canvases.back(), canvas_);
    EXPECT_EQ(Canvas::Main(), canvas_);
    canvas_->UpdateLayout();
    top->UpdateLayout();
    EXPECT_EQ(canvas_->Raycast(At(0, 0)), low);
    EXPECT_EQ(top->Raycast(At(0, 0)), cover);
}

}  // namespace
}  // namespace eng::test
