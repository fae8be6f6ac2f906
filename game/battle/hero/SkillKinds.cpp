/*
 * Applies the picked skills: SkillSeckill runs its own charge timer, and the other kinds here
 * write into the run's HeroData.
 */
#include "game/battle/hero/SkillKinds.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/battle/hero/SkillMananger.h"

namespace Skill {

void SkillHp::Activate() {
    if (!HeroData) return;
    // With maxhp 200, N(0) = 10 and count 2 the heal is 40.
    const float heal = HeroData->maxhp * static_cast<float>(N(0)) / 100 * static_cast<float>(count);
    HeroData->CurrentHp = std::clamp(HeroData->CurrentHp + heal, 0.0f, HeroData->maxhp);
}

void SkillAddHo::Activate() {
    if (!HeroData) return;
    HeroData->maxhp = HeroData->hp * (1 + static_cast<float>(N(0)) / 100 * static_cast<float>(count));
    HeroData->CurrentHp = HeroData->maxhp;
}

void SkillGold::OverlayData() {
    count += 1;
    if (ClassEnum::HeroData* run = SkillMananger::GetHero()) run->Gold = 1;
}

void SkillBullet::OverlayData() {
    if (HeroData) HeroData->bulletcount += 4;
}

void SkillDodge::Activate() {
    if (HeroData) HeroData->Dodge = static_cast<float>(N(0)) / 10 * static_cast<float>(count);
}

void SkillSeckill::Activate() {
    const int n0 = N(0);
    // N(0) = 30, N(1) = 2 and count 3 give 30 - 12 = 18. The max inside the clamp keeps its upper
    // bound from falling below 0, which would be undefined behaviour.
    const int t = n0 - 3 * N(1) * std::max(count - 1, 0);
    m_Time = static_cast<float>(std::clamp(t, 0, std::max(n0, 0)));
}

void SkillSeckill::OnUpdate() {
    waittime += eng::Time::fixedDeltaTime();
}

bool SkillSeckill::OnExit() {
    if (m_Time > waittime) return false;
    waittime = 0;
    return true;
}

}  // namespace Skill
