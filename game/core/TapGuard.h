#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// One tap acts once. Every button that spends, grants, starts or leaves asks
// Pass before it acts:
// - a tap that comes within kDoubleTapSeconds after a guarded tap acted is the
//   rest of a double tap and does nothing, on whichever guarded button it lands
//   (the first tap may have changed what is under the finger: BUY turns into
//   Unload, a claimed pop-up gives way to the next one);
// - a button whose action has left the screen, or started what will take it
//   away, is shut until it is shown again.
// Seconds are unscaled, so the guard holds the same on a paused screen. A
// button has one guarded handler: a second one would take the tap as a repeat.
class TapGuard : public eng::Behaviour {
public:
    // The phone's own double-tap timeout.
    static constexpr double kDoubleTapSeconds = 0.3;

    // True when this tap on button may act; it is then the last tap that acted.
    static bool Pass(eng::GameObject* button);
    // Keeps the button from acting until its object is shown again.
    static void Shut(eng::GameObject* button);
    static bool IsShut(const eng::GameObject* button);
    // Unscaled seconds since a guarded tap last acted; very large before the first.
    static double SinceLastTap();

    void OnEnable() override { shut_ = false; }

private:
    static TapGuard& On(eng::GameObject& button);
    bool shut_ = false;
};
