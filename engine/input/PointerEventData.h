#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

// One pointer's state as the event system sees it, handed to every handler.
// Positions are screen pixels (origin bottom-left); delta is the movement since
// the pointer's previous event, which the window sends at most once a frame.
struct PointerEventData {
    int pointerId = 0;
    int button = 0;  // 0 primary, 1 secondary, 2 middle
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};

    Ref<GameObject> pointerCurrentRaycast;  // the top-most raycast target under the pointer
    Ref<GameObject> pointerEnter;           // the deepest object that has the pointer inside
    Ref<GameObject> pointerPress;           // the object that took the down (or will take the click)
    Ref<GameObject> rawPointerPress;        // what was hit at the down, handler or not
    Ref<GameObject> pointerDrag;            // the object that takes the drag events
    std::vector<Ref<GameObject>> hovered;   // every object the pointer is inside, deepest first

    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;  // unscaled time of the last click
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace eng
