/*
 * Forwards reads and settings to the time state of the current world and keeps none of its own.
 * Real and wall time are instead asked of that world's clocks at each call, so they can advance
 * within a frame.
 */
#include "engine/core/Time.h"

#include <chrono>

#include "engine/core/World.h"

namespace eng {

double SystemRealClock::Seconds() {
    using namespace std::chrono;
    // The steady clock never runs backwards, but its zero point is arbitrary, so only differences
    // between readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

float Time::deltaTime() {
    return World::Get().time().deltaTime;
}
float Time::unscaledDeltaTime() {
    return World::Get().time().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return World::Get().time().fixedDeltaTime;
}
double Time::time() {
    return World::Get().time().time;
}
double Time::unscaledTime() {
    return World::Get().time().unscaledTime;
}
double Time::realtimeSinceStartup() {
    World& w = World::Get();
    return w.realClock().Seconds() - w.time().realStart;
}
float Time::timeScale() {
    return World::Get().time().timeScale;
}
void Time::SetTimeScale(float s) {
    // A negative scale is stored as 0, so scaled time can stop but not reverse.
    World::Get().time().timeScale = s < 0 ? 0 : s;
}
std::uint64_t Time::frameCount() {
    return World::Get().time().frameCount;
}
int Time::targetFrameRate() {
    return World::Get().time().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    World::Get().time().targetFrameRate = fps;
}
std::time_t Time::Now() {
    return World::Get().wallClock().Now();
}

}  // namespace eng
