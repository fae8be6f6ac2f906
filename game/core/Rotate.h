#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// Spins its object about the vertical axis at 100 degrees a second of game time.
class Rotate : public eng::Behaviour {
public:
    void OnStart() override;
    void OnUpdate() override;

    eng::Vec3 angle{0, 0, 0};
};
