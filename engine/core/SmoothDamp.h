#pragma once
#include <cmath>
#include <limits>

namespace eng {

// Moves current towards target as a critically damped spring that takes about
// smoothTime to arrive, never overshooting. velocity is the caller's state,
// carried from frame to frame. The rational approximation of exp(-x) is the
// usual one for game springs; our own small version.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    float change = current - target;
    if (change > maxChange) change = maxChange;
    if (change < -maxChange) change = -maxChange;
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = goal + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = deltaTime > 0 ? (out - target) / deltaTime : 0.0f;
    }
    return out;
}

// Equal within a float's relative precision, with a floor for values near zero.
inline bool Approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, 1.1920929e-7f * 8.0f);
}

}  // namespace eng
