#pragma once
#include "game/battle/hero/SkillBasic.h"

// The seven hero skill kinds. Each is a handful of lines over SkillBasic, so
// they share this file pair rather than seven.
namespace Skill {

// Heals a share of the maximum at each pick, growing with the picks.
class SkillHp : public SkillBasic {
public:
    void Activate() override;
};

// Raises the maximum from the run's base health (picks add, not compound) and heals fully.
class SkillAddHo : public SkillBasic {
public:
    void Activate() override;
};

// Read by the gun when it takes a gun in Hero mode.
class SkillAddDamage : public SkillBasic {};

// Marks the run's gold bonus; offered only once.
class SkillGold : public SkillBasic {
public:
    void OverlayData() override;
};

// Four spare magazines per pick; its count stays 0.
class SkillBullet : public SkillBasic {
public:
    void OverlayData() override;
};

// Sets the body's dodge value at each level start.
class SkillDodge : public SkillBasic {
public:
    void Activate() override;
};

// Charges over play time; a charged hit kills outright.
class SkillSeckill : public SkillBasic {
public:
    float m_Time = 0;
    float waittime = 0;
    void Activate() override;
    void OnUpdate() override;
    bool OnExit() override;
};

}  // namespace Skill
