#pragma once

// The 20 gun models; a gun's table id is the value minus 99999.
enum class GunType : int {
    AR_15 = 100000,
    AUG = 100001,
    FNF2000 = 100002,
    AK47 = 100003,
    M9 = 100004,
    SCAR = 100005,
    M10 = 100006,
    MG34 = 100007,
    XM8 = 100008,
    G36 = 100009,
    G362 = 100010,
    Kar98K = 100011,
    XDM = 100012,
    M4A1 = 100013,
    UMP9 = 100014,
    AWM = 100015,
    M249 = 100016,
    M1216 = 100017,
    M870 = 100018,
    M3S90 = 100019,
};

// Weapon classes; shotguns and sniper rifles behave apart in the battle.
enum class GunProp : int {
    pistol = 100000,
    rifle = 100001,
    submachine = 100002,
    shotgun = 100003,
    sniper = 100004,
};

// The model name, which is also the name of the gun's icon and model assets ("" when unknown).
const char* GunTypeName(GunType t);
