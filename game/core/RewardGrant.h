#pragma once
#include "game/core/ClassEnum.h"
#include "game/core/PlayerInfo.h"
#include "game/core/services/HubLinks.h"

// What a reward adds to the save record, apart from any picture that shows it.
// Callers that grant before showing (so a quit in between loses nothing) use
// these and then hand the reward pop-up a reward already granted.
namespace RewardGrant {
constexpr int kMaxGunLevel = 50;
// A gun not owned joins at level 1, an owned one goes up a level while below
// kMaxGunLevel. Returns the gun as it now stands, or null (logged) for an id
// with no table row.
ClassEnum::WeaponData* Gun(PlayerInfo& p, int id);
// Adds an amount of gold, diamonds, wheel spins, dice or tickets; false for a
// gun, which goes through Gun.
bool Amount(PlayerInfo& p, ClassEnum::eRewardType type, int amount);
}  // namespace RewardGrant
