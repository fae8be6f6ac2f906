/*
 * Numbers the hero skills consecutively, from 100000 to 100006.
 */
#pragma once

// Hero-mode skills.
enum class SkillType : int {
    Hp = 100000,
    AddHp = 100001,
    AddDamage = 100002,
    Gold = 100003,
    Bullet = 100004,
    Dodge = 100005,
    Seckill = 100006,
};
