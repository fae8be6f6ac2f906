#pragma once
#include <string>

#include "engine/core/Prefab.h"
#include "game/core/ClassEnum.h"
#include "game/core/SkillType.h"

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

// A ranking-state picture by id and name.
struct StateSprite {
    int id = 0;
    std::string name;
    std::string sprite;
    StateSprite() = default;
    StateSprite(int id_, std::string sprite_, std::string name_)
        : id(id_), name(std::move(name_)), sprite(std::move(sprite_)) {}
};

// The picture of a hero skill.
struct SkillSprite {
    ::SkillType skillType = ::SkillType::Hp;
    std::string sprite;
};

// The picture of a reward kind on a card.
struct CardSprite {
    std::string sprite;
    ClassEnum::AwaredType awaredType = ClassEnum::AwaredType::Weapon;
};

// The pictures of a level button of the second hub.
struct SeleSprite {
    std::string scale;
    std::string bg;
    std::string rotate;
    std::string target;
};
