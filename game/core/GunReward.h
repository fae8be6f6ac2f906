#pragma once
#include "game/core/ClassEnum.h"
#include "game/core/PlayerInfo.h"

// A gun won as a prize (roulette, daily build, reward pop-up): a gun not owned
// joins at level 1, an owned one goes up a level while below kMaxLevel.
namespace GunReward {
constexpr int kMaxLevel = 50;
// Returns the gun as it now stands, or null (logged) for an id with no table row.
ClassEnum::WeaponData* Grant(PlayerInfo& p, int id);
}  // namespace GunReward
