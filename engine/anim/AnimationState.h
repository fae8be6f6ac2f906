#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

// One clip as played by one Animation component: its own time, speed, weight
// and its own events (added at run time, heard by this player only).
//
// Time is kept in double seconds. An event fires once when the clip's time
// passes it (events at the start fire when the clip starts), again on each
// pass of a looping clip, and not at all while the time stands still.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip, WrapMode wrap);

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->length; }
    WrapMode wrapMode;
    float speed = 1;
    float weight = 0;

    bool enabled() const { return enabled_; }
    float time() const { return static_cast<float>(time_); }
    // Moves the clock without firing the events in between.
    void SetTime(float t);
    float normalizedTime() const { return length() > 0 ? static_cast<float>(time_ / length()) : 0; }
    void SetNormalizedTime(float n) { SetTime(n * length()); }

    void AddEvent(AnimationEvent e) { events_.push_back(std::move(e)); }
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    friend class Animation;
    // Starts from the beginning (events at time 0 fire on the next advance).
    void Start(std::uint64_t frame);
    void Halt();
    // Moves the clock by dt scaled seconds; collects the events passed, in
    // order; true when a clip that plays once has run out.
    bool Advance(double dt, std::vector<AnimationEvent>& fired);
    void Collect(double from, double to, bool includeFrom, double cycleStart,
                 std::vector<AnimationEvent>& out) const;

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    std::vector<AnimationEvent> events_;
    double time_ = 0;
    bool enabled_ = false;
    bool fresh_ = false;  // started and not yet advanced
    std::uint64_t startFrame_ = 0;
    // Cross-fading: the weight moves towards its target at this rate.
    float fadeTarget_ = 1;
    float fadeRate_ = 0;
};

}  // namespace eng
