#pragma once
#include <map>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Key.h"
#include "engine/input/PointerEventData.h"

namespace eng {

// What the event system hit-tests against. The UI layer registers its canvases
// here, so input needs no knowledge of them; with none registered nothing is hit.
class PointerRaycaster {
public:
    virtual ~PointerRaycaster() = default;
    // Brings whatever is hit-tested up to date with this frame's layout.
    virtual void UpdateLayouts() = 0;
    // The top-most raycast target under a screen point, or null.
    virtual GameObject* Raycast(Vec2 screen) const = 0;
};

// Routes pointer and keyboard input to the UI (the event-queue pattern: the
// input service hands it the frame's events in order, before any update).
//
// For each pointer it hit-tests the top-most raycast target of the root
// canvases and delivers to handler components (see PointerHandlers.h):
//   enter/exit as the pointer crosses objects (every object of the tree under it);
//   down to the nearest down handler up the tree from the hit;
//   up to the object that took the down;
//   click when the up lands on the object that took the down and no drag began;
//   begin-drag, drag and end-drag to the nearest drag handler once the pointer
//   has moved dragThreshold pixels from where it went down;
//   drop to the nearest drop handler under the pointer when a drag ends.
// Keyboard text and keys go to the selected object (a text field being edited).
//
// Pointer 0 (the mouse, or the first finger as the window feeds it) keeps its
// hover after a release; any other pointer ends with its release. An item
// dragged under the pointer hides what lies below it: while dragging, switch
// its canvas group's blocksRaycasts off so the drop finds the slot under it.
class EventSystem : public Service {
public:
    static EventSystem& current();

    float dragThreshold = 10;      // pixels
    double doubleClickTime = 0.3;  // unscaled seconds between clicks that count together

    void PointerDown(int id, Vec2 position, int button = 0);
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id, Vec2 position);
    // The pointer went away (a cancelled touch, the mouse leaving the window):
    // no click, a drag ends without a drop, and hover ends.
    void PointerCancel(int id);
    // Hit-tests a pointer that did not move again, since the UI may have moved under it.
    void RefreshHover(int id);
    void TextInput(const std::string& utf8);
    void KeyDown(Key key);

    // The registered raycaster, which must live as long as this world's event
    // system or unregister (null) before it goes.
    void SetRaycaster(PointerRaycaster* r) { raycaster_ = r; }
    // The top-most raycast target under a screen point, over all root canvases.
    GameObject* Raycast(Vec2 screen) const;
    // Brings the rects of all root canvases up to date.
    void UpdateLayouts();

    // Whether a pointer (any pointer when id < 0) is over a raycast target, as
    // of the last event processed for it.
    bool IsPointerOverGameObject(int id = -1) const;
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* g);
    // What the latest press hit, handler or not.
    GameObject* lastPressedObject() const { return lastPressed_.get(); }
    const PointerEventData* GetPointer(int id) const;

private:
    PointerEventData& Data(int id, Vec2 position);
    void Hover(PointerEventData& d, GameObject* hit);
    void Drag(PointerEventData& d);

    PointerRaycaster* raycaster_ = nullptr;
    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    Ref<GameObject> lastPressed_;
};

}  // namespace eng
