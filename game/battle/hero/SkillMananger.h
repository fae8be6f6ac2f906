#pragma once
#include <memory>
#include <vector>

#include "game/battle/hero/SkillBasic.h"
#include "game/core/ClassEnum.h"
#include "game/core/ScreenRecords.h"

class IHeroChainLink;

namespace Skill {

// The Hero run: its record and the skills picked on the way, kept from level
// to level and replaced when the next run starts. The record is one object for
// the whole process, reset in place, so a body or gun of an older battle that
// still holds its address never reads freed memory.
class SkillMananger {
public:
    // A new run: an empty list and a record filled from talents, equipment and the gun in hand.
    static void OnEnable();
    // Picks a skill; null for a type outside the seven or a type with no table row.
    static ::SkillBasic* AddState(::SkillType type);
    static ::SkillBasic* GetSkillobj(::SkillType type);
    // Level start: Dodge and Seckill take their numbers from the current counts.
    static void InfoData();
    static void OnUpdate();
    static void Clear();

    // Null before the first run and after Clear.
    static ClassEnum::HeroData* GetHero();
    static const std::vector<ClassEnum::SkillObj>& GetskillObjs();

    // What the level flow and the settlement read of the run.
    static IHeroChainLink& Link();
    static void InstallLink();
};

}  // namespace Skill
