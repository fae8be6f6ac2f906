#pragma once
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

// Runs a world frame after frame with a fixed step, as fast as the CPU allows.
// Real time is the manual clock, moved by the same step, so real-time waits
// are as repeatable as game-time ones.
class FixedStepDriver {
public:
    explicit FixedStepDriver(World& world, ManualRealClock* clock, double step = 1.0 / 60.0)
        : world_(world), clock_(clock), step_(step) {}

    void Frame() {
        if (clock_) clock_->now += step_;
        world_.Step(step_);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs whole frames until at least this much real time has passed.
    void Seconds(double s) {
        const int n = static_cast<int>(s / step_ + 0.5);
        Frames(n < 1 ? 1 : n);
    }
    double step() const { return step_; }

private:
    World& world_;
    ManualRealClock* clock_;
    double step_;
};

}  // namespace eng
