/*
 * Turns raw pointer and keyboard input into handler calls on game objects, keeping one record per
 * pointer between calls. Down, move and up first refresh that record, then hit-test and update the
 * hover chain, and only then deal with presses, drags and clicks. The press stores which objects
 * own the gesture, and later events act on those stored objects, not on whatever lies under the
 * pointer by then. Handlers run in the middle of these steps, so stored objects are read again and
 * checked for null before each use.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/PointerHandlers.h"

namespace eng {

// The first call in a world creates the instance, which then lives as long as that world.
EventSystem& EventSystem::current() {
    return World::Get().GetService<EventSystem>();
}

void EventSystem::UpdateLayouts() {
    if (raycaster_) raycaster_->UpdateLayouts();
}

GameObject* EventSystem::Raycast(Vec2 screen) const {
    return raycaster_ ? raycaster_->Raycast(screen) : nullptr;
}

// A pointer seen for the first time starts at the given position, so its first delta is zero: a
// first event at (100, 50) gives (0, 0), and a next one at (104, 50) gives (4, 0). The returned
// reference survives the insertion of other pointers, since map nodes don't move, but not the
// erasing of its own entry.
PointerEventData& EventSystem::Data(int id, Vec2 position) {
    auto [it, fresh] = pointers_.try_emplace(id);
    PointerEventData& d = it->second;
    if (fresh) {
        d.pointerId = id;
        d.position = position;
    }
    d.delta = position - d.position;
    d.position = position;
    d.used = false;
    return d;
}

// Compares the old and new chains from the hit up to its root, so shared ancestors hear nothing.
// Going from child A to child B of panel P sends exit to A and enter to B, and P gets neither.
// Exits all go out before enters.
void EventSystem::Hover(PointerEventData& d, GameObject* hit) {
    d.pointerCurrentRaycast = hit;
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        chain.emplace_back(t->gameObject());
    auto contains = [](const std::vector<Ref<GameObject>>& v, GameObject* g) {
        return std::any_of(v.begin(), v.end(), [g](const Ref<GameObject>& r) { return r.get() == g; });
    };
    // The record is updated before any handler runs, and the loops walk local copies, so a handler
    // that causes another hover update can't disturb the iteration.
    const auto old = d.hovered;
    d.hovered = chain;
    d.pointerEnter = hit;
    for (const auto& r : old)
        if (GameObject* g = r.get(); g && !contains(chain, g))
            EventDispatch::Execute<PointerExitHandler>(g, [&](PointerExitHandler& h) { h.OnPointerExit(d); });
    for (const auto& r : chain)
        if (GameObject* g = r.get(); g && !contains(old, g))
            EventDispatch::Execute<PointerEnterHandler>(g,
                                                        [&](PointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::PointerDown(int id, Vec2 position, int button) {
    PointerEventData& d = Data(id, position);
    GameObject* hit = Raycast(position);
    Hover(d, hit);
    d.button = button;
    d.pressed = true;
    d.pressPosition = position;
    d.eligibleForClick = true;
    d.dragging = false;
    lastPressed_ = hit;

    // Pressing anything else takes the keyboard from a field being edited.
    GameObject* selectable = EventDispatch::GetEventHandler<SelectHandler>(hit);
    if (selectable != selected_.get()) SetSelectedGameObject(selectable);

    GameObject* pressed = EventDispatch::ExecuteHierarchy<PointerDownHandler>(
        hit, [&](PointerDownHandler& h) { h.OnPointerDown(d); });
    // An object with a click handler but no down handler above it must still be recorded as
    // pressed, because PointerUp only clicks the object stored here.
    if (!pressed) pressed = EventDispatch::GetEventHandler<PointerClickHandler>(hit);
    const double now = Time::unscaledTime();
    if (pressed && pressed == d.pointerPress.get() && now - d.clickTime < doubleClickTime) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    // Fixed at the press, so the drag stays with this object even after the pointer leaves it.
    d.pointerDrag = EventDispatch::GetEventHandler<DragHandler>(hit);
}

void EventSystem::PointerMove(int id, Vec2 position) {
    PointerEventData& d = Data(id, position);
    Hover(d, Raycast(position));
    if (d.pressed) Drag(d);
}

void EventSystem::Drag(PointerEventData& d) {
    GameObject* target = d.pointerDrag.get();
    if (!target || !d.IsPointerMoving()) return;
    // Distance is measured from the press point, not summed over moves. With a threshold of 10, a
    // press at (0, 0) moved to (6, 0) does nothing, and reaching (10, 0) begins the drag and sends
    // its first OnDrag in the same event.
    if (!d.dragging && glm::length(d.position - d.pressPosition) >= dragThreshold) {
        d.dragging = true;
        d.eligibleForClick = false;  // a press that became a drag is no click
        EventDispatch::Execute<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.OnBeginDrag(d); });
        // The pressed object (a button inside a scroll view) lets go.
        if (GameObject* press = d.pointerPress.get(); press && press != target) {
            EventDispatch::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(d); });
            // Cleared so that the release doesn't send this object a second OnPointerUp.
            d.pointerPress = nullptr;
        }
    }
    if (d.dragging && d.pointerDrag)
        EventDispatch::Execute<DragHandler>(d.pointerDrag.get(), [&](DragHandler& h) { h.OnDrag(d); });
}

void EventSystem::PointerUp(int id, Vec2 position) {
    PointerEventData& d = Data(id, position);
    GameObject* hit = Raycast(position);
    Hover(d, hit);
    // A release without a press only updates the hover.
    if (!d.pressed) return;
    if (GameObject* press = d.pointerPress.get())
        EventDispatch::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickTarget = EventDispatch::GetEventHandler<PointerClickHandler>(hit);
    if (d.eligibleForClick && clickTarget && clickTarget == d.pointerPress.get()) {
        EventDispatch::Execute<PointerClickHandler>(clickTarget,
                                                    [&](PointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        // Drop comes before end-drag, while the record still names the dragged object, so the drop
        // handler can tell what landed on it.
        EventDispatch::ExecuteHierarchy<DropHandler>(hit, [&](DropHandler& h) { h.OnDrop(d); });
        if (GameObject* drag = d.pointerDrag.get())
            EventDispatch::Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    // A lifted finger leaves whatever it was over; the mouse stays where it is.
    if (id != 0) {
        // Must come before the erase: it sends the exits still due, and d refers into the entry
        // being removed.
        Hover(d, nullptr);
        pointers_.erase(id);
    }
}

// Unlike a release, this also removes the record of pointer 0, so its next event starts afresh
// with a zero delta.
void EventSystem::PointerCancel(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerEventData& d = it->second;
    d.delta = Vec2(0);
    if (d.pressed) {
        if (GameObject* press = d.pointerPress.get())
            EventDispatch::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(d); });
        if (d.dragging)
            if (GameObject* drag = d.pointerDrag.get())
                EventDispatch::Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.pressed = d.dragging = d.eligibleForClick = false;
    Hover(d, nullptr);
    pointers_.erase(it);
}

void EventSystem::RefreshHover(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    it->second.delta = Vec2(0);
    GameObject* hit = Raycast(it->second.position);
    // When the stored hit is null, Hover runs even if the new hit is null too, because ancestors
    // may still be listed as hovered and need their exits.
    if (hit != it->second.pointerCurrentRaycast.get() || !it->second.pointerCurrentRaycast)
        Hover(it->second, hit);
}

void EventSystem::TextInput(const std::string& utf8) {
    EventDispatch::Execute<KeyboardHandler>(selected_.get(),
                                            [&](KeyboardHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::KeyDown(Key key) {
    EventDispatch::Execute<KeyboardHandler>(selected_.get(), [&](KeyboardHandler& h) { h.OnKeyDown(key); });
}

// The new selection is stored before OnDeselect runs, so that handler may itself select something
// else. If A's OnDeselect picks C while B is being selected, the check afterwards finds C and B
// gets no OnSelect.
void EventSystem::SetSelectedGameObject(GameObject* g) {
    if (g == selected_.get()) return;
    GameObject* old = selected_.get();
    selected_ = g;
    EventDispatch::Execute<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
    if (g && selected_.get() == g)
        EventDispatch::Execute<SelectHandler>(g, [](SelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::IsPointerOverGameObject(int id) const {
    for (const auto& [pid, d] : pointers_)
        if ((id < 0 || pid == id) && d.pointerCurrentRaycast) return true;
    return false;
}

// The result points into the pointer map, so it must not be kept past a cancel, or past the
// release of a pointer other than 0.
const PointerEventData* EventSystem::GetPointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

}  // namespace eng
