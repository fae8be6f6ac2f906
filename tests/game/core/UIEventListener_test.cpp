/*
 * Sends pointer events at images on a canvas and checks which handlers of UIEventListener and
 * UiDraEvent run. Get attaches the component on the first call and returns the same one
 * afterwards; handlers join its lists with += and receive the object that carries it. The later
 * tests cover how a click is told from a scroll, a drag or a sideways release.
 */
#include "game/core/UIEventListener.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/UiDraEvent.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

using eng::Vec2;

// The middle of the screen: where a centred image of the canvas sits.
const Vec2 kMid{640, 360};

class UIEventListenerTest : public eng::test::UiFixture {
protected:
    eng::EventSystem& Events() {
        // Refreshed on each call, so that images made or moved since the last event are hit where
        // they are now.
        canvas_->UpdateLayout();
        return eng::EventSystem::current();
    }
    // lastMove shifts the release alone. No PointerMove is sent in between, so this is not yet a
    // drag.
    void Click(Vec2 at, Vec2 lastMove = Vec2(0)) {
        Events().PointerDown(0, at);
        Events().PointerUp(0, at + lastMove);
    }
    std::vector<std::string> seen_;
};

TEST_F(UIEventListenerTest, GetAddsOneListenerAndMakesTheObjectTakeHits) {
    eng::Image* img = MakeImage("Button", nullptr, Vec2(0));
    auto* label = img->gameObject()->AddComponent<eng::Text>();
    // Both flags are switched off first to show that Get turns on each graphic of the object, not
    // just the image.
    img->raycastTarget = false;
    label->raycastTarget = false;
    UIEventListener* l = UIEventListener::Get(img->gameObject());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(UIEventListener::Get(img->gameObject()), l);
    int listeners = 0;
    // Getting the same pointer twice would not reveal a second listener, so the components are
    // counted.
    for (const auto& c : img->gameObject()->components())
        listeners += dynamic_cast<UIEventListener*>(c.get()) != nullptr;
    EXPECT_EQ(listeners, 1);
    EXPECT_TRUE(img->raycastTarget);
    EXPECT_TRUE(label->raycastTarget);
    EXPECT_EQ(UIEventListener::Get(nullptr), nullptr);
}

TEST_F(UIEventListenerTest, PointerEventsReachTheirListsWithTheListenersObject) {
    eng::Image* img = MakeImage("Button", nullptr, Vec2(0));
    UIEventListener* l = UIEventListener::Get(img->gameObject());
    auto note = [this](const char* what) {
        return [this, what](eng::GameObject* g) { seen_.push_back(std::string(what) + ":" + g->name); };
    };
    l->OnClick += note("click");
    l->OnMouseEnter += note("enter");
    l->OnMouseExit += note("exit");
    l->OnMouseDown += note("down");
    l->OnMouseUp += note("up");
    Events().PointerMove(0, kMid);
    Click(kMid);
    // This point is near a corner and off the centred image, which raises the exit. Note the order
    // checked below: up comes before click.
    Events().PointerMove(0, Vec2(10, 10));
    EXPECT_EQ(seen_, (std::vector<std::string>{"enter:Button", "down:Button", "up:Button", "click:Button",
                                               "exit:Button"}));
}

TEST_F(UIEventListenerTest, RewiringAfterClearLeavesOneClickHandler) {
    eng::Image* img = MakeImage("Button", nullptr, Vec2(0));
    // A click on the button's label reaches the button's listener.
    eng::Image* label = MakeImage("Label", img->gameObject(), Vec2(0), Vec2(40, 20));
    int first = 0, second = 0;
    UIEventListener::Get(img->gameObject())->OnClick += [&](eng::GameObject*) { ++first; };
    // Each Get returns the same listener, so without the Clear below one click would run both of
    // these as well as the new handler.
    UIEventListener::Get(img->gameObject())->OnClick += [&](eng::GameObject*) { ++first; };
    UIEventListener::Get(img->gameObject())->Clear();
    UIEventListener::Get(img->gameObject())->OnClick += [&](eng::GameObject* g) {
        ++second;
        // The handler is given the button that owns the listener, not the label that was hit.
        EXPECT_EQ(g, img->gameObject());
    };
    EXPECT_EQ(UIEventListener::Get(img->gameObject())->OnClick.size(), 1);
    Click(kMid);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    (void)label;
}

TEST_F(UIEventListenerTest, AButtonInAScrollViewLetsTheViewScroll) {
    eng::Image* view = MakeImage("View", nullptr, Vec2(0), Vec2(300, 300));
    auto* scroll = view->gameObject()->AddComponent<eng::ScrollRect>();
    // The content's top edge sits on the view's. Its centre is 450 below that edge, and a button
    // 300 above the centre is thus 150 down, the middle of the 300-high view.
    eng::GameObject* content =
        MakeRect("Content", view->gameObject(), {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {300, 900}, {0, 0}});
    scroll->content = content;
    scroll->horizontal = false;
    eng::Image* button = MakeImage("Button", content, Vec2(0, 300), Vec2(200, 100));  // mid-view
    int clicks = 0;
    UIEventListener::Get(button->gameObject())->OnClick += [&](eng::GameObject*) { ++clicks; };
    Events().PointerDown(0, kMid);
    // The finger travels up 20 and then to 60 from the press. The scroll view takes this as a
    // drag, so the release is no click on the button.
    Events().PointerMove(0, kMid + Vec2(0, 20));
    Events().PointerMove(0, kMid + Vec2(0, 60));
    Events().PointerUp(0, kMid + Vec2(0, 60));
    EXPECT_EQ(clicks, 0);
    // The content moved by the full 60, including the part travelled before the second move.
    EXPECT_NEAR(content->transform().rect()->anchoredPosition.y, 60, 1e-3);  // it followed the finger
    Click(kMid + Vec2(0, 60));                                               // where the button is now
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventListenerTest, UiDraEventTellsAClickFromTheEndOfASidewaysMove) {
    eng::Image* img = MakeImage("StartButton", nullptr, Vec2(0), Vec2(300, 300));
    UiDraEvent* d = UiDraEvent::Get(img->gameObject());
    EXPECT_EQ(UiDraEvent::Get(img->gameObject()), d);
    std::vector<float> dirs;
    d->OnUiClik += [&](eng::GameObject* g, float dir) {
        EXPECT_EQ(g, img->gameObject());
        dirs.push_back(dir);
    };
    // Never set back to 0, so the final check also covers the plain clicks of the table: those
    // raise neither of these two lists.
    int others = 0;
    d->OnUiEndDrg += [&](eng::GameObject*, float) { ++others; };
    d->OnUiUp += [&](eng::GameObject*, float) { ++others; };
    struct Row {
        Vec2 lastMove;
        bool raised;
    };
    // A release up to 1 to either side still counts as a click, and 1.5 does not. Height is
    // ignored: (0.5, 6) is a click.
    const Row rows[] = {{Vec2(0, 0), true},     {Vec2(1, 0), true},      {Vec2(-1, 0), true},
                        {Vec2(1.5f, 0), false}, {Vec2(-1.5f, 0), false}, {Vec2(0.5f, 6), true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lastMove.x);
        dirs.clear();
        Click(kMid, r.lastMove);
        ASSERT_EQ(dirs.size(), r.raised ? 1u : 0u);
        if (r.raised) {
            // The handler receives the signed sideways offset, for example -1 for a release one
            // unit to the left.
            EXPECT_FLOAT_EQ(dirs[0], r.lastMove.x);
        }
    }
    // A drag that starts on it is its own: no click, and nothing else hears of it.
    dirs.clear();
    Events().PointerDown(0, kMid);
    // Unlike the rows above, a real move is sent here, and that makes it a drag.
    Events().PointerMove(0, kMid + Vec2(60, 0));
    Events().PointerUp(0, kMid + Vec2(60, 0));
    EXPECT_TRUE(dirs.empty());
    EXPECT_EQ(others, 0);
}

}  // namespace
