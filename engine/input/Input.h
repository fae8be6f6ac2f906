#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"

namespace eng {

class ScreenOverlay;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One pointer as raw input: a finger, or the mouse fed as touch 0.
struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Stationary;
};

// Raw pointer and keyboard input, for a game's own touch handling, and the
// injection point for the window and for tests. Pointer 0 is the primary one
// (the mouse's left button, or the first finger).
//
// Everything injected is queued and takes effect at the start of the next
// frame, in order. Frame edges (down/up this frame) last one frame. Step edges
// (…InStep) last until a physics step has run, so a press and release between
// two physics steps is still seen by the next one.
//
// While a screen overlay covers the screen (an advert, a store dialog) the
// game hears no pointer and no key: presses made on it stay its own until
// released, a press the game held when it came up is cancelled, and keys go to
// the overlay.
class Input {
public:
    // --- injection (window and tests) ---
    static void PointerDown(int id, Vec2 position, int button = 0);
    static void PointerMove(int id, Vec2 position);
    static void PointerUp(int id, Vec2 position);
    static void PointerCancel(int id);
    static void TextInput(const std::string& utf8);
    static void KeyDown(Key key);
    static void KeyUp(Key key);

    // --- the primary pointer, per frame ---
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();
    // --- the primary pointer, per physics step ---
    static bool GetMouseButtonInStep(int button = 0);
    static bool GetMouseButtonDownInStep(int button = 0);
    static bool GetMouseButtonUpInStep(int button = 0);

    // Pointers held down, plus those released this frame (phase Ended), by id.
    static int touchCount();
    static Touch GetTouch(int index);
    // The same, with phases as seen since the last physics step.
    static int stepTouchCount();
    static Touch GetStepTouch(int index);

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
};

// The state behind Input.
class InputService : public Service {
public:
    struct Event {
        enum class Kind { Down, Move, Up, Cancel, Text, KeyDown, KeyUp } kind;
        int id = 0;
        Vec2 position{0};
        int button = 0;
        std::string text;
        Key key = Key::Unknown;
    };
    void Push(Event e) { queue_.push_back(std::move(e)); }

    void EarlyUpdate() override;
    void LateTick() override;

    struct Pointer {
        int id = 0;
        int button = 0;
        Vec2 position{0};
        Vec2 frameStart{0};  // where it was when this frame began
        Vec2 stepStart{0};   // where it was when the last physics step ended
        bool held = false;
        bool downFrame = false, upFrame = false, canceledFrame = false;
        bool downStep = false, upStep = false, canceledStep = false;
    };
    const Pointer* Find(int id) const;
    std::vector<Touch> FrameTouches() const;
    std::vector<Touch> StepTouches() const;

    std::set<Key> held;
    std::set<Key> downFrame;

private:
    void Apply(const Event& e, std::set<int>& touched);
    // True when the event goes to a covering overlay instead of the game.
    bool TakenByOverlay(const Event& e, ScreenOverlay* cover);

    std::vector<Event> queue_;
    // Pointers that went down on a covering overlay: the rest of their press is
    // the overlay's, even once it has gone.
    std::set<int> overlayPointers_;
    std::map<int, Pointer> pointers_;
    double fixedAccumulatorAtStart_ = 0;
};

}  // namespace eng
