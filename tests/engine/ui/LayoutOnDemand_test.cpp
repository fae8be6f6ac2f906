#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

// No frame runs in these tests unless one says so: every place is read the way
// game code reads it, straight after building, showing or moving something.
class LayoutOnDemand : public UiFixture {
protected:
    // A hidden page in a panel inset 100 from the canvas edges (1080x520, its
    // bottom-left corner at screen (100, 100)), with markers as a prefab places them.
    GameObject* HiddenPage(const char* markers) {
        const std::string spec = R"({"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
            "size": [-200, -200]}, "children": [{"name": "Page", "active": false,
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "children": [)" +
                                 std::string(markers) + "]}]}";
        GameObject* panel = InstantiateSpec(Json::parse(spec), canvasObject_);
        EXPECT_NE(panel, nullptr);
        return panel ? panel->transform().Find("Page")->gameObject() : nullptr;
    }
    static GameObject* Child(GameObject* g, const char* name) {
        return g->transform().Find(name)->gameObject();
    }
};

TEST_F(LayoutOnDemand, AnObjectNeverShownReportsThePlaceItWillShowAt) {
    GameObject* page = HiddenPage(R"(
        {"name": "Centre", "rect": {"size": [4, 4], "pos": [96, 138]}},
        {"name": "TopLeft", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                     "size": [50, 20], "pos": [10, -10]}},
        {"name": "Right", "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "size": [40, 40],
                                   "pos": [-20, 0]}})");
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* name;
        Vec2 screen;    // where its pivot lands on the 1280x720 screen
        Vec2 local;     // its place in the page, from the page's centre
        Rect onScreen;  // its rect on screen
    };
    const Case cases[] = {
        {"Centre", {736, 498}, {96, 138}, {734, 496, 4, 4}},
        {"TopLeft", {110, 610}, {-530, 250}, {110, 590, 50, 20}},
        {"Right", {1160, 360}, {520, 0}, {1140, 340, 40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = Child(page, c.name)->transform();
        EXPECT_EQ(Vec2(t.localPosition()), c.local);
        EXPECT_EQ(Vec2(t.position()), c.screen);
        ExpectRectNear(RectLayout::ScreenRect(t), c.onScreen);
    }
    // Shown and laid out by the frame's pass, nothing moves.
    page->SetActive(true);
    canvas_->UpdateLayout();
    for (const Case& c : cases)
        EXPECT_EQ(Vec2(Child(page, c.name)->transform().position()), c.screen) << c.name;
}

TEST_F(LayoutOnDemand, AMoveMadeBeforeTheFirstLayoutIsKept) {
    struct Case {
        const char* how;
        void (*move)(Transform&);
        Vec2 screen;
    };
    const Case cases[] = {
        {"local", [](Transform& t) { t.SetLocalPosition(Vec3(-40, 30, 0)); }, {600, 390}},
        {"world", [](Transform& t) { t.SetPosition(Vec3(200, 150, 0)); }, {200, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GameObject* page = HiddenPage(R"({"name": "Crate", "rect": {"size": [80, 80], "pos": [300, 200]}})");
        ASSERT_NE(page, nullptr);
        Transform& crate = Child(page, "Crate")->transform();
        c.move(crate);
        page->SetActive(true);
        canvas_->UpdateLayout();
        EXPECT_EQ(Vec2(crate.position()), c.screen);
        EXPECT_EQ(RectLayout::GetAnchoredPosition(crate), c.screen - Vec2(640, 360))
            << "the rect follows the move";
        Destroy(page->transform().parent()->gameObject());
        Step();
    }
}

// Remembers where its object stood when it first heard of itself.
struct PlaceProbe : Behaviour {
    Vec2 atCreate{-1}, atEnable{-1};
    void OnCreate() override { atCreate = Vec2(transform().position()); }
    void OnEnable() override { atEnable = Vec2(transform().position()); }
};

TEST_F(LayoutOnDemand, AnObjectIsPlacedBeforeItsComponentsHearOfIt) {
    // A column of 60-high rows from the top of a 200x300 box at the screen's centre.
    GameObject* column =
        MakeRect("Column", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 300}, {0, 0}});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    Step();
    for (int i = 0; i < 2; ++i) MakeRect("Row" + std::to_string(i), column, {.size = {200, 60}});
    const std::string row =
        R"({"name": "Row2", "active": false, "rect": {"size": [200, 60], "pos": [500, 500]}})";
    GameObject* third = InstantiateSpec(Json::parse(row), column);
    ASSERT_NE(third, nullptr);
    auto probe = std::make_unique<PlaceProbe>();
    PlaceProbe* p = probe.get();
    third->Attach(std::move(probe));
    third->SetActive(true);
    // Rows 0 and 1 take y 0..60 and 70..130 from the top (510 on screen); row 2's centre is 170 down.
    const Vec2 want(640, 510 - 170);
    EXPECT_EQ(p->atCreate, want);
    EXPECT_EQ(p->atEnable, want);
}

TEST_F(LayoutOnDemand, APlaceReadAfterAResizeFollowsItAtOnce) {
    GameObject* panel = MakeRect("Panel", nullptr, {{0, 0}, {0, 0}, {0, 0}, {400, 300}, {100, 50}});
    GameObject* corner = MakeRect("Corner", panel, {{1, 1}, {1, 1}, {1, 1}, {40, 30}, {-5, -5}});
    Step();
    Transform& t = corner->transform();
    EXPECT_EQ(Vec2(t.position()), Vec2(495, 345));
    RectLayout::SetSize(panel->transform(), Vec2(500, 200));
    EXPECT_EQ(Vec2(t.position()), Vec2(595, 245)) << "the parent's new size";
    // A screen twice the size scales the canvas: the corner doubles its place.
    Screen::SetSize(2560, 1440);
    EXPECT_EQ(Vec2(t.position()), Vec2(1190, 490));
}

}  // namespace
}  // namespace eng::test
