#pragma once
#include <string>

#include "engine/core/Prefab.h"

// Small records the resource registry keeps in its lists.

// A gun-fire effect by id.
struct ShotEffects {
    int id = 0;
    eng::Prefab effect;
    ShotEffects() = default;
    ShotEffects(int id_, eng::Prefab effect_) : id(id_), effect(std::move(effect_)) {}
};

// A model by id; nothing uses it.
struct PlayerObj {
    int id = 0;
    eng::Prefab obj;
    PlayerObj() = default;
    PlayerObj(int id_, eng::Prefab obj_) : id(id_), obj(std::move(obj_)) {}
};
