#pragma once
#include "game/core/ClassEnum.h"

// What the level flow reads of a running battle when a Hero level is won and
// the run carries on to the next level. The battle builds on the core and
// installs its own through CoreServices::Install.
class IHeroChainLink {
public:
    virtual ~IHeroChainLink() = default;
    // The run record that outlives each level (Skill.SkillMananger.HeroData); null without one.
    virtual ClassEnum::HeroData* HeroData() = 0;
    // The player's current health.
    virtual float PlayerHp() = 0;
    // The gun in the player's hand (table id, 0 with none) and the rounds left in its clip.
    virtual int HandGunId() = 0;
    virtual int RoundsInClip() = 0;
};
