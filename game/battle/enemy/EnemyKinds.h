#pragma once

// The kinds an enemy is made of; the names double as clip names where noted.
namespace ClassEnum {

enum class NpcType : int { Common = 0, Elite = 1 };
enum class WeaponType : int { One = 0, DunPai = 1, Huojian = 2, UAV = 3, Gold = 4 };
enum class AniType : int {
    Run = 0,
    Walk = 1,
    Attack = 2,
    Idel = 3,
    Jump = 4,
    squat = 5,
    Idelsquat = 6,
    dunxiazhanqi = 7,
    Jumpxh = 8,
    Die2 = 9,
    Die3 = 10,
    Die4 = 11,
    Death_From_Stroke_2 = 12,
    Baotousiwang = 13,
    huojianidel = 14,
    huojiandie = 15,
    huojianmove = 16,
    dunpaiIdel = 17,
    dunpaidie = 18,
    dunpaiMove = 19,
    One = 20
};

}  // namespace ClassEnum
