#pragma once
#include <vector>

#include "game/core/ClassEnum.h"

// One card won from a chest, as the card reveal hands it to GameMananger.AddGun
// (the card panel knows it as its nested CardTypeData).
struct CardTypeData {
    int count = 0;  // gun fragments, an item's level, or an amount of diamonds or gold
    ClassEnum::AwaredType awaredType = ClassEnum::AwaredType::Weapon;
    int id = 0;  // gun table id, or equipment id 1..24
    bool operator==(const CardTypeData&) const = default;
};

// A chest whose cards are drawn and already in the save record: the card
// reveal only shows them, so a quit before or during the showing loses nothing.
struct GrantedChest {
    std::vector<CardTypeData> cards;  // in draw order
    int newGun = 0;                   // the best gun it brought that was not owned before; 0 none
    bool empty() const { return cards.empty(); }
};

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

    // The chest draws, granted the moment they are drawn and saved with what
    // paid for them; the card reveal shows them afterwards. Nothing is granted
    // (no cards) without the arsenal or a chest row.
    // Chest `ID` of the chest table, every amount times `rate`; counts an opened chest.
    virtual GrantedChest GrantChest(int /*ID*/, int /*rate*/) { return {}; }
    // An airdrop crate: equipment cards only; counts an opened chest.
    virtual GrantedChest GrantAirdrop() { return {}; }
    // Cards made elsewhere (a pack's own contents), granted as a chest's are.
    virtual GrantedChest GrantCards(std::vector<CardTypeData> /*cards*/) { return {}; }
};
