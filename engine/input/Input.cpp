/*
 * Turns injected pointer, text and key events into state that a game polls and into calls on the
 * event system. The injection functions only queue; EarlyUpdate clears the last frame's edges,
 * merges moves, lets a covering overlay claim events and passes the rest to Apply. Apply changes
 * the pointer map and key sets that the polling functions read. Each pointer carries frame edges,
 * cleared by EarlyUpdate, and step edges, cleared by LateTick only when a physics step has run.
 */
#include "engine/input/Input.h"

#include <cmath>

#include "engine/core/ScreenOverlay.h"
#include "engine/input/EventSystem.h"

namespace eng {
namespace {
InputService& S() {
    return World::Get().GetService<InputService>();
}
using Kind = InputService::Event::Kind;

// False until pointer 0 has had a first event. The button compared is the one that began the
// latest press, so while button 0 is held a query for button 1 is false.
bool PrimaryIs(int button, bool (*test)(const InputService::Pointer&)) {
    const InputService::Pointer* p = S().Find(0);
    return p && p->button == button && test(*p);
}

// The order settles several edges in one interval: a press and release between two looks reads as
// Began, because down is tested first.
TouchPhase Phase(bool down, bool up, bool canceled, Vec2 moved) {
    if (down) return TouchPhase::Began;
    if (canceled) return TouchPhase::Canceled;
    if (up) return TouchPhase::Ended;
    return moved != Vec2(0) ? TouchPhase::Moved : TouchPhase::Stationary;
}
}  // namespace

void Input::PointerDown(int id, Vec2 p, int button) {
    S().Push({Kind::Down, id, p, button, {}, Key::Unknown});
}
void Input::PointerMove(int id, Vec2 p) {
    // The 0 is a filler: Apply never reads the button of a move or an up, so the one stored at the
    // down stays.
    S().Push({Kind::Move, id, p, 0, {}, Key::Unknown});
}
void Input::PointerUp(int id, Vec2 p) {
    S().Push({Kind::Up, id, p, 0, {}, Key::Unknown});
}
void Input::PointerCancel(int id) {
    S().Push({Kind::Cancel, id, Vec2(0), 0, {}, Key::Unknown});
}
void Input::TextInput(const std::string& utf8) {
    S().Push({Kind::Text, 0, Vec2(0), 0, utf8, Key::Unknown});
}
void Input::KeyDown(Key key) {
    S().Push({Kind::KeyDown, 0, Vec2(0), 0, {}, key});
}
void Input::KeyUp(Key key) {
    S().Push({Kind::KeyUp, 0, Vec2(0), 0, {}, key});
}

bool Input::GetMouseButton(int b) {
    return PrimaryIs(b, [](const InputService::Pointer& p) { return p.held; });
}
bool Input::GetMouseButtonDown(int b) {
    return PrimaryIs(b, [](const InputService::Pointer& p) { return p.downFrame; });
}
bool Input::GetMouseButtonUp(int b) {
    return PrimaryIs(b, [](const InputService::Pointer& p) { return p.upFrame; });
}
bool Input::GetMouseButtonInStep(int b) {
    // Counting downStep as held lets a tap that ended before the next physics step still read as
    // pressed in that step.
    return PrimaryIs(b, [](const InputService::Pointer& p) { return p.held || p.downStep; });
}
bool Input::GetMouseButtonDownInStep(int b) {
    return PrimaryIs(b, [](const InputService::Pointer& p) { return p.downStep; });
}
bool Input::GetMouseButtonUpInStep(int b) {
    return PrimaryIs(b, [](const InputService::Pointer& p) { return p.upStep; });
}
Vec2 Input::mousePosition() {
    const InputService::Pointer* p = S().Find(0);
    return p ? p->position : Vec2(0);
}

int Input::touchCount() {
    return static_cast<int>(S().FrameTouches().size());
}
Touch Input::GetTouch(int i) {
    const auto t = S().FrameTouches();
    // An index out of range gives a default Touch, whose fingerId 0 looks like the primary
    // pointer, so check touchCount first. The list is rebuilt on each call.
    return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<size_t>(i)] : Touch{};
}
int Input::stepTouchCount() {
    return static_cast<int>(S().StepTouches().size());
}
Touch Input::GetStepTouch(int i) {
    const auto t = S().StepTouches();
    return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<size_t>(i)] : Touch{};
}

bool Input::GetKey(Key k) {
    return S().held.count(k) > 0;
}
bool Input::GetKeyDown(Key k) {
    return S().downFrame.count(k) > 0;
}

const InputService::Pointer* InputService::Find(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

std::vector<Touch> InputService::FrameTouches() const {
    std::vector<Touch> out;
    for (const auto& [id, p] : pointers_) {
        // A pointer that only hovers is in the map but is no touch. The map keeps the result in id
        // order.
        if (!p.held && !p.upFrame && !p.canceledFrame) continue;
        out.push_back({id, p.position, p.position - p.frameStart,
                       Phase(p.downFrame, p.upFrame, p.canceledFrame, p.position - p.frameStart)});
    }
    return out;
}

std::vector<Touch> InputService::StepTouches() const {
    std::vector<Touch> out;
    for (const auto& [id, p] : pointers_) {
        if (!p.held && !p.upStep && !p.canceledStep) continue;
        out.push_back({id, p.position, p.position - p.stepStart,
                       Phase(p.downStep, p.upStep, p.canceledStep, p.position - p.stepStart)});
    }
    return out;
}

// State is updated before the event system is called, so a handler that polls Input sees the event
// already applied. Ids that had an event go into touched, which spares them the hover refresh at
// the end of EarlyUpdate.
void InputService::Apply(const Event& e, std::set<int>& touched) {
    EventSystem& es = EventSystem::current();
    switch (e.kind) {
        case Kind::Down: {
            Pointer& p = pointers_[e.id];
            if (p.held) break;  // a second down without an up: the window lost one; keep the first
            p.id = e.id;
            p.button = e.button;
            // A fresh press at (300, 200) starts there, so its delta is zero and not the jump from
            // the last known position. After another edge in the same frame the earlier start is
            // kept.
            if (!p.upFrame && !p.downFrame) p.frameStart = e.position;
            if (!p.upStep && !p.downStep) p.stepStart = e.position;
            p.position = e.position;
            p.held = p.downFrame = p.downStep = true;
            touched.insert(e.id);
            es.PointerDown(e.id, e.position, e.button);
            break;
        }
        case Kind::Move: {
            Pointer& p = pointers_[e.id];
            if (!p.held && !p.upFrame) p.frameStart = p.stepStart = e.position;  // hovering
            p.id = e.id;
            p.position = e.position;
            touched.insert(e.id);
            es.PointerMove(e.id, e.position);
            break;
        }
        case Kind::Up: {
            // Looks up without creating: an up for a pointer that is unknown or no longer held,
            // such as one cancelled by an overlay, is dropped and reaches no handler.
            auto it = pointers_.find(e.id);
            if (it == pointers_.end() || !it->second.held) break;
            Pointer& p = it->second;
            p.position = e.position;
            p.held = false;
            p.upFrame = p.upStep = true;
            touched.insert(e.id);
            es.PointerUp(e.id, e.position);
            break;
        }
        case Kind::Cancel: {
            auto it = pointers_.find(e.id);
            if (it == pointers_.end()) break;
            Pointer& p = it->second;
            // Only a held pointer reports a Canceled touch, but the event system hears of the
            // cancel for a hovering one too.
            if (p.held) p.canceledFrame = p.canceledStep = true;
            p.held = false;
            touched.insert(e.id);
            es.PointerCancel(e.id);
            break;
        }
        case Kind::Text:
            es.TextInput(e.text);
            break;
        case Kind::KeyDown:
            // A repeated key down finds the key already held and sets no new edge, while the event
            // system still gets every repeat.
            if (held.insert(e.key).second) downFrame.insert(e.key);
            es.KeyDown(e.key);
            break;
        case Kind::KeyUp:
            held.erase(e.key);
            break;
    }
}

void InputService::EarlyUpdate() {
    // Taken before the frame's physics steps use up the accumulator; LateTick compares against it.
    fixedAccumulatorAtStart_ = World::Get().time().fixedAccumulator;
    downFrame.clear();
    for (auto& [id, p] : pointers_) {
        p.downFrame = p.upFrame = p.canceledFrame = false;
        p.frameStart = p.position;
    }
    // Moves between presses collapse to the last one: handlers get one drag step per frame.
    std::vector<Event> events;
    for (auto& e : queue_) {
        // Only neighbouring moves of one pointer merge: move A, move B, down, move C becomes move
        // B, down, move C, so the press still lands where the pointer was.
        if (e.kind == Kind::Move && !events.empty() && events.back().kind == Kind::Move &&
            events.back().id == e.id) {
            events.back() = std::move(e);
        } else {
            events.push_back(std::move(e));
        }
    }
    // Emptied before any handler runs, so an event pushed by a handler waits for the next frame.
    queue_.clear();
    EventSystem& es = EventSystem::current();
    es.UpdateLayouts();
    std::set<int> touched;
    ScreenOverlay* cover = ScreenOverlay::TopCovering();
    if (cover) {
        // The screen was taken from under a held finger: the game's press ends without a click.
        std::vector<int> held;
        // The ids are copied first because Apply runs handlers and should not do so during a walk
        // of the map.
        for (const auto& [id, p] : pointers_)
            if (p.held) held.push_back(id);
        for (int id : held) Apply({Kind::Cancel, id, Vec2(0), 0, {}, Key::Unknown}, touched);
    }
    for (const Event& e : events)
        if (!TakenByOverlay(e, cover)) Apply(e, touched);
    if (cover) return;
    // Pointers that stood still are hit-tested again: the UI may have moved under them.
    for (const auto& [id, p] : pointers_)
        if (!touched.count(id)) es.RefreshHover(id);
}

bool InputService::TakenByOverlay(const Event& e, ScreenOverlay* cover) {
    switch (e.kind) {
        case Kind::Down:
            if (cover) {
                overlayPointers_.insert(e.id);
                return true;
            }
            // A down with no up in between: the up was lost, and this press is the game's.
            overlayPointers_.erase(e.id);
            return false;
        case Kind::Move:
            return cover || overlayPointers_.count(e.id) > 0;
        case Kind::Up:
        case Kind::Cancel:
            // The erase must come first: with cover tested first, short-circuiting would leave the
            // id in the set, and later moves of that pointer would be withheld from the game.
            return overlayPointers_.erase(e.id) > 0 || cover;
        case Kind::Text:
            return cover != nullptr;
        case Kind::KeyDown:
            if (cover) cover->OnKey(e.key);
            return cover != nullptr;
        case Kind::KeyUp:
            return false;  // a key held before the overlay came up is still let go
    }
    return false;
}

void InputService::LateTick() {
    // The fixed steps of this frame took (accumulator before + scaled delta - after) / step of time.
    const World::TimeState& t = World::Get().time();
    // With 0.015 before, a delta of 0.016 and 0.011 left, 0.020 was consumed: one step of 0.02.
    // With no step the result is about 0, and the half-step threshold absorbs rounding.
    const double ran = fixedAccumulatorAtStart_ + t.deltaTime - t.fixedAccumulator;
    const bool stepRan = t.fixedDeltaTime > 0 && ran > t.fixedDeltaTime * 0.5;
    if (!stepRan) return;
    for (auto& [id, p] : pointers_) {
        p.downStep = p.upStep = p.canceledStep = false;
        p.stepStart = p.position;
    }
}

}  // namespace eng
