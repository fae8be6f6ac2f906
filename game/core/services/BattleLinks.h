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
    // The Gold skill of the running Hero run (Skill.SkillMananger.GetSkillobj
    // of SkillType Gold): its gold percent per pick and how often it was taken.
    // False when the run has no such skill, which is also all a battle without
    // hero skills can say.
    virtual bool GoldSkill(int& percentPerPick, int& picks) {
        (void)percentPerPick;
        (void)picks;
        return false;
    }
};
