#pragma once
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/RectLayout.h"
#include "game/core/TapGuard.h"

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

// A player's separate taps come more than a double tap apart, which the
// game's tap guard tells from a double tap. Before a test's next tap, steps
// the world (step: real seconds) out of the double-tap time of the last tap
// that acted. A test of a double tap taps without it.
template <class StepSeconds>
void PaceTap(StepSeconds step) {
    const double wait = TapGuard::kDoubleTapSeconds - TapGuard::SinceLastTap();
    if (wait > 0) step(wait + 1.0 / 60);
}

}  // namespace eng::test
