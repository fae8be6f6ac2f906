#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"

// The small light at a gun's muzzle: switched on for a moment at each shot
// and coloured by the gun's grade.
class MuzzleLight : public eng::Behaviour {
public:
    eng::Color color{1, 1, 1, 1};
    float range = 1;
    bool on = false;
    static void Fields(eng::FieldList<MuzzleLight>& f);
};
