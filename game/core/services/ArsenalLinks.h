#pragma once
#include "game/core/ClassEnum.h"

// What the game core needs of the arsenal. The arsenal builds on the core, so
// the core only names this interface; the arsenal installs its own through
// CoreServices::Install when its module starts.
class IArsenalLink {
public:
    virtual ~IArsenalLink() = default;
    // WeaponDataMnanger.Get: makes sure the arsenal manager exists. The game
    // manager calls it once when it is created; the answer is not needed.
    virtual void WeaponDataMnangerGet() = 0;

    // WeaponDataMnanger/GetGunData: what the player's gun needs of a gun after
    // every talent, level and equipment bonus.
    struct GetGunData {
        int bulletcount = 0;     // clip size
        float damage = 0;        // damage of one bullet
        float critEquipAdd = 0;  // crit-damage bonus of the equipped items (a crit deals 2 + this)
    };
    // WeaponDataMnanger.M_GetGunData: the statistics of gun `id`; a trial gun
    // (IsTryOut) counts at the trial level. An id without a table row reads zero.
    virtual GetGunData M_GetGunData(int id, bool IsTryOut) = 0;
    // WeaponDataMnanger.AddUpWave: counts a finished battle towards the trial-gun offer.
    virtual void AddUpWave() = 0;
    // WeaponDataMnanger.TrialWeapon: opens the trial-gun offer when it is due.
    virtual void TrialWeapon(bool /*Isvictory*/) {}
    // A trial gun paid for while no battle ran, handed out once (0: none).
    virtual int TakePendingTrialGun() { return 0; }
    // The battle bonus of one equipment kind (0 health .. 5 dodge) as a fraction:
    // the equipped items' Add × level / 100, summed. The settlement reads the gold kind.
    virtual float EquipKindTotal(int kind) = 0;
};

// One card won from a chest, as the card reveal hands it to GameMananger.AddGun
// (the card panel knows it as its nested CardTypeData).
struct CardTypeData {
    int count = 0;  // gun fragments, an item's level, or an amount of diamonds or gold
    ClassEnum::AwaredType awaredType = ClassEnum::AwaredType::Weapon;
    int id = 0;  // gun table id, or equipment id 1..24
    bool operator==(const CardTypeData&) const = default;
};
