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
};

// One card won from a chest, as the card reveal hands it to GameMananger.AddGun
// (the card panel knows it as its nested CardTypeData).
struct CardTypeData {
    int count = 0;  // gun fragments, an item's level, or an amount of diamonds or gold
    ClassEnum::AwaredType awaredType = ClassEnum::AwaredType::Weapon;
    int id = 0;  // gun table id, or equipment id 1..24
};
