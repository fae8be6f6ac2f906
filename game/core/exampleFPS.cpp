/*
 * Counts frames and, once _updateRateTime real seconds have passed, turns the count into a rate
 * and starts over.
 */
#include "game/core/exampleFPS.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Time.h"

EW_COMPONENT(exampleFPS);

void exampleFPS::OnStart() {
    _lastUpdateShowTime = static_cast<float>(eng::Time::realtimeSinceStartup());
    _frameCount = 0;
}

void exampleFPS::OnUpdate() {
    ++_frameCount;
    const float now = static_cast<float>(eng::Time::realtimeSinceStartup());
    if (now - _lastUpdateShowTime >= _updateRateTime) {
        // Divides by the time really elapsed: 45 frames in 1.5 seconds give 30.
        _finalFPS = static_cast<float>(_frameCount) / (now - _lastUpdateShowTime);
        _lastUpdateShowTime = now;
        _frameCount = 0;
    }
}
