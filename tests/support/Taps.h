#pragma once
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/RectLayout.h"

namespace eng::test {

// Presses and releases the pointer in the middle of the object as the screen
// shows it (the next frame delivers the click); false when it is not on screen.
inline bool PressOn(GameObject* g) {
    if (!g || !g->activeInHierarchy()) return false;
    EventSystem::current().UpdateLayouts();
    const Vec2 at = RectLayout::ScreenRect(g->transform()).center();
    Input::PointerDown(0, at);
    Input::PointerUp(0, at);
    return true;
}

}  // namespace eng::test
