/*
 * Checks that a raycast filter can make a graphic give up points inside its own rect, so that the
 * hit falls to the graphic below. PassInside refuses the points inside `hole`, and the tests lay
 * one image over another and compare what `Hit` returns with and without a refusal. The sibling
 * made later is hit first here, so the covering image has to be created second.
 */
#include "engine/ui/RaycastFilter.h"

#include "engine/core/ComponentTypes.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

// Lets through every point inside a screen rect, as a guide's hole does.
class PassInside : public Behaviour, public RaycastFilter {
public:
    Rect hole;
    int asked = 0;
    bool IsRaycastLocationValid(Vec2 screen, const Camera*) const override {
        // The query is const, so the counter is bumped through a cast.
        ++const_cast<PassInside*>(this)->asked;
        return !hole.Contains(screen);
    }
};

class RaycastFilters : public UiFixture {};

TEST_F(RaycastFilters, AnOverlayWithAFilterLetsThePointsItRefusesThroughToWhatLiesBelow) {
    Image* button = MakeImage("Button", nullptr, Vec2(0, 0), Vec2(200, 100));
    // Anchors from (0, 0) to (1, 1) with zero size stretch the overlay over the whole canvas,
    // which is why (10, 10) hits it.
    GameObject* overlay = MakeRect("Overlay", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    overlay->AddComponent<Image>();
    auto* filter = overlay->AddComponent<PassInside>();
    filter->hole = ScreenRectOf(button->gameObject());
    const Rect r = filter->hole;
    EXPECT_EQ(Hit(r.center()), button->gameObject()) << "inside the hole";
    EXPECT_EQ(Hit(Vec2(r.x + 1, r.y + 1)), button->gameObject());
    EXPECT_EQ(Hit(Vec2(r.x - 1, r.center().y)), overlay) << "one pixel outside";
    EXPECT_EQ(Hit(Vec2(10, 10)), overlay);
    EXPECT_GT(filter->asked, 0);
    // A disabled graphic is never asked; a filter on its way out no longer counts.
    eng::Destroy(filter);
    Step();
    EXPECT_EQ(Hit(r.center()), overlay);
}

TEST_F(RaycastFilters, TheFunctionFilterAndTheComponentsMustAllAgree) {
    Image* below = MakeImage("Below", nullptr, Vec2(0, 0));
    Image* top = MakeImage("Top", nullptr, Vec2(0, 0));
    auto* filter = top->gameObject()->AddComponent<PassInside>();
    const Vec2 at = ScreenRectOf(top->gameObject()).center();
    EXPECT_EQ(Hit(at), top->gameObject());
    top->raycastFilter = [](Vec2, Vec2) { return false; };
    EXPECT_EQ(Hit(at), below->gameObject()) << "the function refuses";
    // With the function cleared, the component is the one left to refuse.
    top->raycastFilter = nullptr;
    filter->hole = Rect{at.x - 5, at.y - 5, 10, 10};
    EXPECT_EQ(Hit(at), below->gameObject()) << "the component refuses";
}

}  // namespace
}  // namespace eng::test
