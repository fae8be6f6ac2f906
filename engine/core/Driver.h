#pragma once
#include <chrono>
#include <functional>
#include <thread>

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

// Holds a real-time frame loop to a frame rate. Each deadline is the one
// before plus one period, so the loop's own work and the sleep's overshoot do
// not add up into a slower rate. A loop that falls more than a frame behind
// (a hitch, a debugger stop) counts afresh from there instead of racing
// through frames to catch up.
class FrameCap {
public:
    // Sleeps until the given reading of the clock; the default sleeps the thread.
    using SleepUntil = std::function<void(double until)>;
    explicit FrameCap(RealClock& clock, SleepUntil sleep = {}) : clock_(clock), sleep_(std::move(sleep)) {}

    // Call once a frame: waits until the next frame is due at fps frames a
    // second. fps <= 0 waits for nothing and forgets the schedule.
    void Wait(int fps) {
        if (fps <= 0) {
            fps_ = 0;
            return;
        }
        const double period = 1.0 / fps;
        const double now = clock_.Seconds();
        if (fps != fps_) {
            // The frame that starts a schedule has already taken its time (the first one
            // draws the first picture): it waits for nothing, the next is due a period on.
            fps_ = fps;
            deadline_ = now;
            return;
        }
        deadline_ += period;
        if (deadline_ <= now) {
            if (now - deadline_ > period) deadline_ = now;
            return;
        }
        Sleep(deadline_);
    }

private:
    void Sleep(double until) {
        if (sleep_) return sleep_(until);
        std::this_thread::sleep_for(std::chrono::duration<double>(until - clock_.Seconds()));
    }

    RealClock& clock_;
    SleepUntil sleep_;
    double deadline_ = 0;
    int fps_ = 0;
};

}  // namespace eng
