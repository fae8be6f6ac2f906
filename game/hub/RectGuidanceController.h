#pragma once
#include "game/hub/GuidanceController.h"

// The rectangular hole of a guide step ("_SliderX", "_SliderY": its current
// half-width and half-height in canvas units).
class RectGuidanceController : public GuidanceController {
public:
    float _targetOffsetX = 0, _targetOffsetY = 0;    // the hole's final half-extents
    float _currentOffsetX = 0, _currentOffsetY = 0;  // its current ones
    float _shrinkTime = 0.3f;
    float _shrinkVelocityX = 0, _shrinkVelocityY = 0;

    void MAwake() override;
    void OnUpdate() override;
};
