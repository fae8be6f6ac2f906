/*
 * Runs the clock of one playing clip and finds the events it passes. Start arms the state, then
 * each Advance moves the time, has Collect look for events in the stretch just covered, and moves
 * the weight of a running fade. The time is not wrapped for looping modes: it keeps growing, and
 * the cycle is worked out from it.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Times within this of an event count as reaching it: sixty frames of 1/60
// fall a hair short of one second.
constexpr double kEps = 1e-5;
// Keeps a very short loop with a large step from stalling the frame. A 0.001 s loop stepped by 5 s
// from 0 has cycles 0 to 1000 searched; events of later cycles do not fire, though the clock still
// moves the full 5 s.
constexpr int kMaxCyclesPerStep = 1000;
}  // namespace

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip, WrapMode wrap)
    : wrapMode(wrap), name_(std::move(name)), clip_(std::move(clip)) {
    // clip() and length() dereference clip_ unchecked, so a null clip is replaced by an empty one
    // of length 0.
    if (!clip_) clip_ = std::make_shared<AnimationClip>();
}

void AnimationState::SetTime(float t) {
    time_ = t;
    // Cancels a pending start, so events at time 0 no longer fire if the time is set before the
    // first advance.
    fresh_ = false;
}

void AnimationState::Start(std::uint64_t frame) {
    enabled_ = true;
    time_ = 0;
    fresh_ = true;
    startFrame_ = frame;
}

void AnimationState::Halt() {
    enabled_ = false;
    time_ = 0;
    fresh_ = false;
    weight = 0;
    fadeRate_ = 0;
}

void AnimationState::Collect(double from, double to, bool includeFrom, double cycleStart,
                             std::vector<AnimationEvent>& out) const {
    const double len = length();
    auto consider = [&](const AnimationEvent& e) {
        // An event placed past the end fires at the end.
        std::vector<double> at{cycleStart + std::clamp<double>(e.time, 0, len)};
        // Ping-pong passes each event going out and coming back.
        if (wrapMode == WrapMode::PingPong && e.time > 0 && e.time < len)
            at.push_back(cycleStart + 2 * len - e.time);
        // Both bounds are shifted by kEps, so an event just beyond this step's end fires now and
        // is not taken again by the next step, which starts after it.
        for (double t : at) {
            const bool after = includeFrom ? t >= from - kEps : t > from + kEps;
            if (after && t <= to + kEps) {
                out.push_back(e);
                // The copy carries the time within the cycle. In a ping-pong clip of length 1, an
                // event at 0.25 is reported at 0.25 and again at 1.75.
                out.back().time = static_cast<float>(t - cycleStart);
            }
        }
    };
    for (const auto& e : clip_->events) consider(e);
    for (const auto& e : events_) consider(e);
}

bool AnimationState::Advance(double dt, std::vector<AnimationEvent>& fired) {
    if (!enabled_) return false;
    const double step = dt * speed;
    const bool fresh = fresh_;
    fresh_ = false;
    if (step < 0) {
        time_ = std::max(0.0, time_ + step);  // played backwards: no events
        return false;
    }
    const double len = length();
    const double prev = time_, now = time_ + step;
    std::vector<AnimationEvent> passed;
    const WrapMode mode = wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
    bool finished = false;
    if (mode == WrapMode::Loop || mode == WrapMode::PingPong) {
        const double cycle = len > 0 ? (mode == WrapMode::Loop ? len : 2 * len) : 0;
        if (cycle <= 0) {
            // A loop of zero length has no cycles to count, so its events fire once, on the first
            // advance after Start.
            if (fresh) Collect(0, 0, true, 0, passed);
        } else {
            const long first = static_cast<long>(std::floor(prev / cycle));
            // kEps here matches Collect: a step ending a hair short of a new cycle already fires
            // that cycle's events at time 0.
            const long last =
                std::min(first + kMaxCyclesPerStep, static_cast<long>(std::floor((now + kEps) / cycle)));
            for (long k = first; k <= last; ++k) {
                const double start = static_cast<double>(k) * cycle;
                Collect(prev, now, fresh && k == first, start, passed);
            }
        }
        time_ = now;
    } else {
        // Under ClampForever prev ends up beyond len, which leaves this range empty, so the final
        // events do not repeat.
        Collect(prev, std::min(now, len), fresh, 0, passed);
        if (now + kEps >= len) {
            if (mode == WrapMode::Once) {
                finished = true;
                time_ = 0;
            } else {
                time_ = now;  // ClampForever: the pose holds at the end while time goes on
            }
        } else {
            time_ = now;
        }
    }
    for (auto& e : passed) fired.push_back(std::move(e));
    if (fadeRate_ != 0) {
        // Fades run on dt, not step, so the clip's speed does not change how long they take.
        weight += static_cast<float>(dt) * fadeRate_;
        if ((fadeRate_ > 0 && weight >= fadeTarget_) || (fadeRate_ < 0 && weight <= fadeTarget_)) {
            weight = fadeTarget_;
            fadeRate_ = 0;
        }
    }
    return finished;
}

}  // namespace eng
