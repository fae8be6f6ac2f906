/*
 * Plays an animator controller on an object. OnCreate obtains the controller, OnEnable resets the
 * state and registers with AnimationSystem, and from then on AnimationTick takes transitions and
 * moves the state's time once a frame. Game code talks to it through parameters: the setters only
 * store values, which TryTransition reads on the next tick. All changes of state pass through
 * Enter, which restarts the time and notes the frame.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

using PT = AnimatorController::ParamType;
using Mode = AnimatorController::Condition::Mode;

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    Rebind();
}

// Without a controller, current_ stays empty and AnimationTick does nothing. With no default state
// named, the first state is used, so the controller must then have at least one;
// AnimatorController::FromJson refuses one without states.
void Animator::Rebind() {
    values_.clear();
    triggers_.clear();
    current_.clear();
    time_ = 0;
    if (!controller_) return;
    for (const auto& p : controller_->parameters)
        if (p.type != PT::Trigger) values_[p.name] = p.defaultValue;
    Enter(controller_->defaultState.empty() ? controller_->states.front().name : controller_->defaultState);
}

const AnimatorController::Parameter* Animator::Param(const std::string& name, PT type) const {
    const AnimatorController::Parameter* p = controller_ ? controller_->FindParameter(name) : nullptr;
    if (p && p->type == type) return p;
    // warned_ is keyed by name alone and outlives Rebind, so a name is reported once even if it is
    // later used with another wrong type.
    if (warned_.insert(name).second) {
        const std::string owner = gameObject() ? gameObject()->name : std::string("?");
        Log::Warning("Animator on '" + owner + "': parameter '" + name + "' does not exist" +
                     (p ? " with that type" : ""));
    }
    return nullptr;
}

int Animator::StringToHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    // Bytes are read as unsigned, so characters above 127 hash alike whether or not the platform's
    // char is signed. The multiplication wraps at 32 bits by design of the hash.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

// Hashes the controller's parameter names until one matches. An id without a match becomes text
// such as "#123", which the setters then report through Param as a missing parameter.
std::string Animator::NameOf(int id) const {
    if (controller_)
        for (const auto& p : controller_->parameters)
            if (StringToHash(p.name) == id) return p.name;
    return "#" + std::to_string(id);
}

void Animator::SetTrigger(const std::string& name) {
    if (Param(name, PT::Trigger)) triggers_.insert(name);
}
void Animator::ResetTrigger(const std::string& name) {
    if (Param(name, PT::Trigger)) triggers_.erase(name);
}
void Animator::SetBool(const std::string& name, bool v) {
    if (Param(name, PT::Bool)) values_[name] = v ? 1.0f : 0.0f;
}
// Reads do not go through Param: an unknown name gives false without a warning, and so does a
// trigger, as triggers are not kept in values_.
bool Animator::GetBool(const std::string& name) const {
    auto it = values_.find(name);
    return it != values_.end() && it->second != 0;
}
void Animator::SetFloat(const std::string& name, float v) {
    if (Param(name, PT::Float)) values_[name] = v;
}
float Animator::GetFloat(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? 0 : it->second;
}
void Animator::SetInteger(const std::string& name, int v) {
    // Integers share the float map, so they are exact up to 16777216 in size.
    if (Param(name, PT::Int)) values_[name] = static_cast<float>(v);
}
int Animator::GetInteger(const std::string& name) const {
    return static_cast<int>(std::lround(GetFloat(name)));
}
bool Animator::HasParameter(const std::string& name) const {
    return controller_ && controller_->FindParameter(name);
}
bool Animator::HasState(const std::string& name) const {
    return controller_ && controller_->FindState(name);
}

// Does not check that the state exists; Play and TryTransition look it up before calling.
void Animator::Enter(const std::string& state) {
    current_ = state;
    time_ = 0;
    enteredFrame_ = Time::frameCount();
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const AnimatorController::State* s = controller_ ? controller_->FindState(state) : nullptr;
    if (!s) {
        Log::Warning("Animator on '" + gameObject()->name + "' has no state '" + state + "'");
        return;
    }
    Enter(state);
    // Set after Enter, which clears the time. Starting a 2 s state at 0.25 puts time_ at 0.5.
    time_ = static_cast<double>(normalizedTime) * s->length;
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    StateInfo info;
    const AnimatorController::State* s = controller_ ? controller_->FindState(current_) : nullptr;
    if (!s) return info;
    info.name = s->name;
    info.length = s->length;
    info.loop = s->loop;
    info.speed = s->speed;
    // Not wrapped: 3 s into a 2 s state gives 1.5. A state of zero length counts as finished, so
    // transitions with an exit time up to 1 can leave it at once.
    info.normalizedTime = s->length > 0 ? static_cast<float>(time_ / s->length) : 1.0f;
    return info;
}

int Animator::GetCurrentAnimatorClipInfoCount(int) const {
    const AnimatorController::State* s = controller_ ? controller_->FindState(current_) : nullptr;
    return s && s->length > 0 ? 1 : 0;
}

bool Animator::Holds(const AnimatorController::Condition& c) const {
    const AnimatorController::Parameter* p = controller_->FindParameter(c.parameter);
    // A condition on a missing parameter never holds, which blocks its transition.
    if (!p) return false;
    // If wants the trigger set; every other mode wants it not set.
    if (p->type == PT::Trigger) return (c.mode == Mode::If) == (triggers_.count(c.parameter) > 0);
    const float v = GetFloat(c.parameter);
    switch (c.mode) {
        case Mode::If:
            return v != 0;
        case Mode::IfNot:
            return v == 0;
        case Mode::Greater:
            return v > c.threshold;
        case Mode::Less:
            return v < c.threshold;
        case Mode::Equals:
            return v == c.threshold;
        case Mode::NotEqual:
            return v != c.threshold;
    }
    return false;
}

bool Animator::TryTransition() {
    const float nt = GetCurrentAnimatorStateInfo().normalizedTime;
    // Transitions from any state come first, then the current state's own, each in written order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : controller_->transitions) {
            if (t.fromAny() != (pass == 0)) continue;
            if (!t.fromAny() && t.from != current_) continue;
            if (t.fromAny() && !t.canTransitionToSelf && t.to == current_) continue;
            if (!controller_->FindState(t.to)) continue;
            // Exit time is compared with the unwrapped time. A looping state at 3.2 is already
            // past an exit time of 0.9 and need not wait for the next pass.
            if (t.hasExitTime && nt + 1e-5f < t.exitTime) continue;
            // Without conditions a transition needs an exit time, or it would fire every frame.
            if (t.conditions.empty() && !t.hasExitTime) continue;
            bool ok = true;
            for (const auto& c : t.conditions) ok = ok && Holds(c);
            if (!ok) continue;
            // Triggers are used up only once every condition has held, so a transition that fails
            // on another condition leaves them set for later.
            for (const auto& c : t.conditions) {
                const auto* p = controller_->FindParameter(c.parameter);
                if (p && p->type == PT::Trigger) triggers_.erase(c.parameter);
            }
            Enter(t.to);
            return true;
        }
    }
    return false;
}

void Animator::AnimationTick(float dt) {
    if (!controller_ || current_.empty()) return;
    // Bounded: a ring of exit-time-0 transitions must not hang the frame.
    for (int i = 0; i < 8 && TryTransition();) ++i;
    // A state entered this frame, by Play or by a transition above, stays at its starting time
    // until the next frame.
    if (enteredFrame_ != Time::frameCount()) {
        const AnimatorController::State* s = controller_->FindState(current_);
        time_ += static_cast<double>(dt) * speed * (s ? s->speed : 1.0f);
    }
    // Tried again after the time has moved, so an exit time reached in this tick is acted on in
    // the same frame.
    for (int i = 0; i < 8 && TryTransition();) ++i;
}

void Animator::OnCreate() {
    // Inline data wins over the path, and there is no fallback to the path if that data is
    // malformed.
    if (controllerData.is_object()) {
        controller_ = AnimatorController::FromJson(controllerData);
    } else if (!controller.empty()) {
        controller_ = AnimatorController::Load(controller);
    }
}

void Animator::OnEnable() {
    // Clears the parameters too, so values set while the animator was off are lost.
    Rebind();
    World::Get().GetService<AnimationSystem>().Add(this, this);
}

void Animator::OnDisable() {
    // Takes effect even in the middle of a tick, because LateTick checks that a client is still
    // registered before calling it.
    World::Get().GetService<AnimationSystem>().Remove(this);
}

void Animator::Fields(FieldList<Animator>& f) {
    EW_FIELDS(f, Animator, controller, controllerData, speed, useUnscaledTime);
}

EW_COMPONENT(Animator);

}  // namespace eng
