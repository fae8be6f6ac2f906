#pragma once
#include "game/hub/GuidanceController.h"

// The round hole of a guide step ("_Slider": its current radius in canvas units).
class CircleGuidanceController : public GuidanceController {
public:
    float _radius = 0;         // the final radius: half the target's diagonal
    float _currentRadius = 0;  // the current one
    float _shrinkTime = 0.5f;
    float _shrinkVelocity = 0;

    void MAwake() override;
    void OnUpdate() override;
};
