#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/Driver.h"
#include "tests/support/CaseName.h"

namespace eng::test {
namespace {

// A frame loop on a manual clock: each frame does its work, then waits on the
// cap; the sleep wakes a little late, as a real timer does.
struct Loop {
    ManualRealClock clock;
    double overshoot = 0;
    int sleeps = 0;
    std::vector<double> frameEnds;
    FrameCap cap{clock, [this](double until) {
                     ++sleeps;
                     clock.now = until + overshoot;
                 }};

    void Run(int frames, int fps, double work) {
        for (int i = 0; i < frames; ++i) {
            clock.now += work;
            cap.Wait(fps);
            frameEnds.push_back(clock.now);
        }
    }
    // Frames a second over the last n frames.
    double Rate(size_t n) const {
        const double span = frameEnds.back() - frameEnds[frameEnds.size() - 1 - n];
        return static_cast<double>(n) / span;
    }
};

struct RateCase {
    const char* name;
    int fps;
    double workMs, overshootMs;
    double rate;  // frames a second the loop keeps
    bool sleeps;
    friend void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }
};

class FrameCapRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(FrameCapRate, KeepsTheRateWhateverTheWorkAndTheTimer) {
    const RateCase& c = GetParam();
    Loop loop;
    loop.overshoot = c.overshootMs / 1000;
    // The schedule's first frame waits for nothing; the rate is that of the frames after it.
    loop.Run(2, c.fps, c.workMs / 1000);
    loop.sleeps = 0;
    loop.Run(600, c.fps, c.workMs / 1000);
    EXPECT_NEAR(loop.Rate(600), c.rate, 0.01);
    EXPECT_EQ(loop.sleeps > 0, c.sleeps);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, FrameCapRate,
    ::testing::Values(
        RateCase{.name = "LightWork", .fps = 60, .workMs = 4, .overshootMs = 0.3, .rate = 60, .sleeps = true},
        RateCase{.name = "LateTimer", .fps = 60, .workMs = 10, .overshootMs = 2, .rate = 60, .sleeps = true},
        // Work and overshoot together pass a period: the next frame makes up for it.
        RateCase{.name = "WorkAndLateTimerPastAPeriod",
                 .fps = 60,
                 .workMs = 15,
                 .overshootMs = 3,
                 .rate = 60,
                 .sleeps = true},
        RateCase{
            .name = "ThirtyAFrame", .fps = 30, .workMs = 5, .overshootMs = 0.5, .rate = 30, .sleeps = true},
        // Frames slower than the period run at their own pace and never wait.
        RateCase{
            .name = "SlowFrames", .fps = 60, .workMs = 25, .overshootMs = 1, .rate = 40, .sleeps = false},
        RateCase{.name = "Uncapped", .fps = 0, .workMs = 4, .overshootMs = 1, .rate = 250, .sleeps = false}),
    NameCase());

TEST(FrameCap, AfterAHitchTheLoopCountsAfreshInsteadOfRacing) {
    Loop loop;
    loop.Run(60, 60, 0.004);
    loop.Run(1, 60, 1.0);  // one frame stalls for a second
    const int sleepsBefore = loop.sleeps;
    loop.Run(60, 60, 0.004);
    // Every frame after the stall still waits for its turn: none is rushed.
    EXPECT_EQ(loop.sleeps - sleepsBefore, 60);
    EXPECT_NEAR(loop.Rate(60), 60, 0.01);
}

// The first frame (the first picture, a new rate) already took its time: making it a
// period longer as well would drop a frame where the loop starts.
TEST(FrameCap, TheFrameThatStartsAScheduleWaitsForNothing) {
    Loop loop;
    loop.Run(1, 60, 0.030);
    EXPECT_EQ(loop.sleeps, 0);
    EXPECT_NEAR(loop.frameEnds.back(), 0.030, 1e-9);
    loop.Run(1, 60, 0.004);
    EXPECT_NEAR(loop.frameEnds.back(), 0.030 + 1.0 / 60, 1e-9) << "the next frame is due a period on";
    loop.Run(1, 30, 0.004);
    EXPECT_EQ(loop.sleeps, 1) << "a new rate starts without a wait too";
}

TEST(FrameCap, ANewRateCountsFromTheChange) {
    Loop loop;
    loop.Run(60, 60, 0.004);
    loop.Run(61, 30, 0.004);
    EXPECT_NEAR(loop.Rate(60), 30, 0.01);
    loop.Run(61, 60, 0.004);
    EXPECT_NEAR(loop.Rate(60), 60, 0.01);
}

}  // namespace
}  // namespace eng::test
