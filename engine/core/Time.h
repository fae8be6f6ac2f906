#pragma once
#include <cstdint>
#include <ctime>

namespace eng {

// Frame time of the current world. Scaled values stand still at time scale 0.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float s);
    static std::uint64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The local wall clock, for dates.
    static std::time_t Now();
};

// Injectable clocks: real time for real-time waits, the wall clock for dates.
class RealClock {
public:
    virtual ~RealClock() = default;
    virtual double Seconds() = 0;
    // True when frames follow the wall's time, so a frame that waits costs the player a
    // picture; a manual clock's frames run back to back and may wait for work to be done.
    virtual bool followsWall() const { return false; }
};
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::time_t Now() = 0;
};

class SystemRealClock : public RealClock {
public:
    double Seconds() override;
    bool followsWall() const override { return true; }
};
class SystemWallClock : public WallClock {
public:
    std::time_t Now() override { return std::time(nullptr); }
};
// Clocks that move only when told (tests and the fixed-step driver).
class ManualRealClock : public RealClock {
public:
    double Seconds() override { return now; }
    double now = 0;
};
class ManualWallClock : public WallClock {
public:
    explicit ManualWallClock(std::time_t t = 1767225600) : now(t) {}  // 2026-01-01 UTC
    std::time_t Now() override { return now; }
    std::time_t now;
};

}  // namespace eng
