/*
 * Checks how pointer and typed input turns into events on UI objects: clicks, drags, drops,
 * hovering, scrolling, sliding and text entry. Input calls queue up what a finger, mouse or
 * keyboard does, and the next frame finds the object under the pointer and delivers the events to
 * it or to a handler above it. Recorders write these events into one log shared by the whole test,
 * so the order across objects can be checked as well as the events themselves. Widget tests look
 * at the widget's own state instead.
 */
#include "engine/input/EventSystem.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

// Turns an offset from the screen centre into screen coordinates, with y growing upwards. At(-100,
// 0) is (540, 360), which matches where MakeImage puts an image at {-100, 0}.
Vec2 At(float x, float y) {
    return Vec2(640 + x, 360 + y);
}

// Writes down every pointer event it takes, as "kind:object".
struct Recorder : EventTrigger {
    std::vector<std::string>* log = nullptr;
    // Optional: when set, it receives a copy of each event, so values the event system changes
    // later do not alter the record. Entries line up with those in log as long as only one
    // recorder writes there.
    std::vector<PointerEventData>* data = nullptr;
    void Note(const char* kind, PointerEventData& e) {
        log->push_back(std::string(kind) + ":" + gameObject()->name);
        if (data) data->push_back(e);
    }
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
    void OnDrop(PointerEventData& e) override { Note("drop", e); }
};

// Takes only clicks (no drags), as a plain button does.
struct ClickOnly : Behaviour, PointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class PointerEvents : public UiFixture {
protected:
    // Attaches a recorder that writes to the fixture's log, so events from several objects end up
    // in one sequence.
    Recorder* Rec(GameObject* g, std::vector<PointerEventData>* data = nullptr) {
        auto* r = g->AddComponent<Recorder>();
        r->log = &log;
        r->data = data;
        return r;
    }
    // Press and release fall in separate frames. The pointer stays where it is afterwards, so
    // hovering goes on.
    void Tap(Vec2 p) {
        Input::PointerDown(0, p);
        Step();
        Input::PointerUp(0, p);
        Step();
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

TEST_F(PointerEvents, ClickNeedsDownAndUpOnTheSameObject) {
    Image* a = MakeImage("A", nullptr, {-100, 0});
    Image* b = MakeImage("B", nullptr, {100, 0});
    Rec(a->gameObject());
    Rec(b->gameObject());
    Tap(At(-100, 0));
    // There is no exit after the click, because pointer 0 still rests on A. That is why the next
    // list starts with down and has no enter.
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter:A", "down:A", "up:A", "click:A"}));

    // Down on A, up on B: A hears its up, nobody a click.
    Input::PointerDown(0, At(-100, 0));
    Step();
    Input::PointerMove(0, At(100, 0));
    // The move and the release are handled in the same frame, in the order they were queued, so a
    // whole drag fits into one step.
    Input::PointerUp(0, At(100, 0));
    Step();
    // A is an event trigger, so the move past the threshold starts a drag, which ends on B with a drop.
    EXPECT_EQ(Take(), (std::vector<std::string>{"down:A", "exit:A", "enter:B", "begin:A", "drag:A", "up:A",
                                                "drop:B", "end:A"}));
    // A second finger's tap ends with its lift: it leaves the object too.
    Input::PointerDown(1, At(100, 0));
    // Both calls come before the step, and still the whole tap is delivered. Pointer 1 ends with
    // its release, which brings the exit that pointer 0 did not get.
    Input::PointerUp(1, At(100, 0));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter:B", "down:B", "up:B", "click:B", "exit:B"}));
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(1));
    // A plain click handler is not a drag handler: moving off it and back still clicks.
    auto* plain = MakeImage("Plain", nullptr, {0, 200})->gameObject()->AddComponent<ClickOnly>();
    Input::PointerDown(0, At(0, 200));
    Step();
    Input::PointerMove(0, At(300, 300));
    Step();
    // The pointer is back on the object when it is released, and only the press and release
    // objects count. With no drag handler there was no drag to cancel the click.
    Input::PointerMove(0, At(10, 200));
    Input::PointerUp(0, At(10, 200));
    Step();
    EXPECT_EQ(plain->clicks, 1);
    Input::PointerDown(0, At(0, 200));
    Step();
    // Released elsewhere without a move before it: the position given with the release decides, so
    // no click is added.
    Input::PointerUp(0, At(300, 300));
    Step();
    EXPECT_EQ(plain->clicks, 1);
}

TEST_F(PointerEvents, ClicksReachTheNearestHandlerUpTheTree) {
    auto* button = MakeImage("Btn", nullptr, {0, 0}, {200, 80})->gameObject()->AddComponent<Button>();
    // Anchors from 0 to 1 with no extra size stretch the label over the whole button, so a tap on
    // the button hits the label first.
    auto* label = MakeRect("Label", button->gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
                      ->AddComponent<Text>();
    label->text = "Go";
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap(At(0, 0));  // lands on the label
    EXPECT_EQ(clicks, 1);
    // The pressed object is the one that was hit, not the button above it that handled the click.
    EXPECT_EQ(EventSystem::current().lastPressedObject(), label->gameObject());
    // Inside a group that disallows interaction the button still catches the pointer but does nothing.
    button->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
    Input::PointerMove(0, At(500, 300));
    Step();
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
}

TEST_F(PointerEvents, DragDeliversBeginDragEndWithPositionsAndDeltas) {
    Image* card = MakeImage("Card", nullptr, {0, 0}, {100, 100});
    std::vector<PointerEventData> data;
    Rec(card->gameObject(), &data);
    Input::PointerDown(0, At(0, 0));
    Step();
    Input::PointerMove(0, At(4, 0));  // under the threshold: no drag yet
    Step();
    // This move passes the threshold, so begin and the first drag arrive in the same frame.
    Input::PointerMove(0, At(20, 5));
    Step();
    Input::PointerMove(0, At(20, 5));  // no movement: no drag step
    Step();
    Input::PointerMove(0, At(30, 15));
    Input::PointerMove(0, At(40, 20));  // moves in one frame come as one step
    Step();
    Input::PointerUp(0, At(40, 20));
    Step();
    // The release ends in a drop on the card itself, because the recorder does not move it and it
    // still lies under the pointer.
    const std::vector<std::string> want{"enter:Card", "down:Card", "begin:Card", "drag:Card",
                                        "drag:Card",  "up:Card",   "drop:Card",  "end:Card"};
    // Stops the test on a mismatch, since the indexes into data below rely on exactly this order:
    // 2 is begin, 3 and 4 are the drags and 7 is the end.
    ASSERT_EQ(Take(), want);
    auto& begin = data[2];
    // Begin carries the current pointer position. The place of the press is kept apart in
    // pressPosition.
    EXPECT_EQ(begin.position, At(20, 5));
    EXPECT_EQ(begin.pressPosition, At(0, 0));
    // Measured from the last frame's position and not from the press: (20, 5) - (4, 0) = (16, 5).
    EXPECT_EQ(data[3].delta, Vec2(16, 5));
    EXPECT_TRUE(data[3].dragging);
    EXPECT_EQ(data[3].pointerDrag.get(), card->gameObject());
    // Covers both moves of that frame: (40, 20) - (20, 5) = (20, 15).
    EXPECT_EQ(data[4].delta, Vec2(20, 15));
    EXPECT_EQ(data[4].position, At(40, 20));
    EXPECT_EQ(data[7].position, At(40, 20));
    // No click after a drag, although the pointer came up on the same object.
    EXPECT_EQ(std::count(want.begin(), want.end(), "click:Card"), 0);
}

TEST_F(PointerEvents, DropGoesToTheSlotUnderThePointerOrNowhere) {
    Image* item = MakeImage("Item", nullptr, {-300, 0}, {80, 80});
    Rec(item->gameObject());
    Image* slotA = MakeImage("SlotA", nullptr, {0, 0}, {100, 100});
    Image* slotB = MakeImage("SlotB", nullptr, {200, 0}, {100, 100});
    // The slot shows an item view of its own: the drop passes up through it.
    Image* view = MakeImage("View", slotB->gameObject(), {0, 0}, {60, 60});
    Rec(slotA->gameObject());
    Rec(slotB->gameObject());
    item->transform().SetAsLastSibling();
    // Drags the item to the given point in one move, long enough to pass the threshold. The item
    // itself stays in place, so the second drag can start from the same spot.
    auto drag = [&](Vec2 to) {
        Input::PointerDown(0, At(-300, 0));
        Step();
        Input::PointerMove(0, to);
        Step();
        Input::PointerUp(0, to);
        Step();
    };
    drag(At(200, 0));
    auto got = Take();
    // The pointer comes up over View, which has no handler of its own, so the drop climbs to
    // SlotB.
    EXPECT_NE(std::find(got.begin(), got.end(), "drop:SlotB"), got.end());
    EXPECT_EQ(got.back(), "end:Item");
    (void)view;
    // With nothing under the pointer no drop is sent, but the dragged item must still hear the end
    // or it would stay in its dragging state.
    drag(At(500, 300));  // outside every slot
    got = Take();
    // Searching backwards from position 0 can only match at the start, so this counts the entries
    // that begin with "drop:".
    EXPECT_EQ(
        std::count_if(got.begin(), got.end(), [](const std::string& s) { return s.rfind("drop:", 0) == 0; }),
        0);
    EXPECT_EQ(got.back(), "end:Item");
}

TEST_F(PointerEvents, ADragInsideAScrollViewCancelsTheButtonsClick) {
    GameObject* view =
        MakeRect("View", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {0, 0}});
    view->AddComponent<Image>();
    // The content is 900 high in a view of 300 and hangs from the top edge, which leaves 600 to
    // scroll. The row is the top 100 of it, centred at y 100.
    GameObject* content = MakeRect("Content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 900}, {0, 0}});
    auto* sr = view->AddComponent<ScrollRect>();
    sr->content = content;
    sr->horizontal = false;
    GameObject* row = MakeRect("Row", content, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {300, 100}, {0, 0}});
    row->AddComponent<Image>();
    auto* button = row->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // A plain tap first, to show that the button does click inside the scroll view when nothing is
    // dragged.
    Tap(At(0, 100));
    EXPECT_EQ(clicks, 1);

    Input::PointerDown(0, At(0, 100));
    Step();
    EXPECT_TRUE(button->pressed());
    // The button takes no drags itself, so the drag goes to the scroll view above it, and the
    // button loses its press as soon as that starts.
    Input::PointerMove(0, At(0, 160));
    Step();
    EXPECT_FALSE(button->pressed());  // the scroll view took over: the button let go
    EXPECT_TRUE(sr->dragging());
    Input::PointerUp(0, At(0, 160));
    Step();
    // The row moved up by 60 along with the pointer and is still under it at the release. The
    // click is missing because of the drag, not because the pointer missed the button.
    EXPECT_EQ(clicks, 1);
    // The content follows the full way from the press, 160 - 100 = 60, with nothing taken off for
    // the drag threshold.
    EXPECT_NEAR(RectLayout::GetAnchoredPosition(content->transform()).y, 60, 1e-3f);
}

TEST_F(PointerEvents, SliderFollowsPressAndDrag) {
    GameObject* s =
        MakeRect("Slider", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 20}, {0, 0}});
    s->AddComponent<Image>();
    auto* slider = s->AddComponent<Slider>();
    Input::PointerDown(0, At(-50, 0));
    Step();
    // The press alone moves the value. The slider spans -100 to 100, so -50 gives 50 / 200 = 0.25,
    // and 90 below gives 190 / 200 = 0.95.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5f);
    Input::PointerMove(0, At(90, 0));
    Step();
    EXPECT_NEAR(slider->value(), 0.95f, 1e-5f);
    // Far off the slider, the drag keeps hold of it and the value stops at 1.
    Input::PointerMove(0, At(400, 0));
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    Input::PointerUp(0, At(400, 0));
    Step();
}

TEST_F(PointerEvents, HoverEntersAndExitsEveryObjectOnTheWay) {
    Image* panel = MakeImage("Panel", nullptr, {0, 0}, {400, 400});
    Image* icon = MakeImage("Icon", panel->gameObject(), {100, 0}, {50, 50});
    Image* other = MakeImage("Other", nullptr, {400, 0}, {100, 100});
    Rec(panel->gameObject());
    Rec(icon->gameObject());
    Rec(other->gameObject());
    Input::PointerMove(0, At(0, 0));
    Step();
    Input::PointerMove(0, At(100, 0));
    Step();
    Input::PointerMove(0, At(400, 0));
    Step();
    // Moving onto the icon does not leave the panel, because the icon is its child. On the way out
    // the inner object hears its exit before the outer one.
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter:Panel", "enter:Icon", "exit:Icon", "exit:Panel",
                                                "enter:Other"}));
    // The UI moving under a still pointer counts too.
    other->gameObject()->SetActive(false);
    // No pointer input is given here, so the frame itself has to look again at what lies under the
    // pointer.
    Step();
    EXPECT_TRUE(Take().empty());  // an inactive object hears nothing, not even its exit
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
    // Cancels a pointer whose last hovered object has gone inactive. Getting through this frame is
    // the whole check.
    Input::PointerCancel(0);
    Step();
}

TEST_F(PointerEvents, TypingReachesTheFieldBeingEdited) {
    GameObject* fieldObject =
        MakeRect("Name", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 50}, {0, 0}});
    fieldObject->AddComponent<Image>();
    auto* field = fieldObject->AddComponent<InputField>();
    field->characterLimit = 8;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    // Typing without a focused field is dropped and not saved up: the text read after the tap
    // below does not contain it.
    Input::TextInput("early");  // nothing is selected
    Step();
    EXPECT_EQ(field->text(), "");
    Tap(At(0, 0));
    EXPECT_TRUE(field->isFocused());
    Input::TextInput("Ember");
    // Both pieces arrive in one frame and are joined in order. "Ember Watch" has 11 characters, so
    // the limit of 8 cuts it to "Ember Wa".
    Input::TextInput(" Watch");
    Step();
    EXPECT_EQ(field->text(), "Ember Wa");
    // Pressing elsewhere ends the edit.
    Tap(At(500, 300));
    EXPECT_FALSE(field->isFocused());
    // The event carries the text as it was kept, after the limit was applied.
    EXPECT_EQ(ended, "Ember Wa");
    Input::TextInput("x");
    Step();
    EXPECT_EQ(field->text(), "Ember Wa");
}

TEST_F(PointerEvents, DraggingARecycledListScrollsItUnlessDragIsOff) {
    GameObject* view =
        MakeRect("List", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 250}, {0, 0}});
    view->AddComponent<Image>();
    // The template the list makes its rows from, found by its name. It is 50 high, which sets the
    // arithmetic below.
    MakeRect("Row", view, {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 50}, {0, 0}});
    auto* list = view->AddComponent<RecycledList>();
    // Called when the list needs a row. The index is ignored here because the rows' contents do
    // not matter to scrolling.
    list->InitListView(100, [](RecycledList& l, int) { return l.NewListViewItem("Row"); });
    auto drag = [&](float dy) {
        Input::PointerDown(0, At(0, 0));
        Step();
        Input::PointerMove(0, At(0, dy));
        Step();
        Input::PointerUp(0, At(0, dy));
        Step();
    };
    drag(80);  // pulling up shows later rows, from the first touch on
    // A pull of 80 passes one whole row of 50 and 30 of the next, which gives index 1 with offset
    // 30.
    EXPECT_EQ(list->firstIndex(), 1);
    EXPECT_FLOAT_EQ(list->firstOffset(), 30);
    // The same drag must now leave both values untouched. The list keeps its place and does not
    // jump back to the top.
    list->supportDrag = false;
    drag(80);
    EXPECT_EQ(list->firstIndex(), 1);
    EXPECT_FLOAT_EQ(list->firstOffset(), 30);
}

}  // namespace
}  // namespace eng::test
