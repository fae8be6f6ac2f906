/*
 * Gives a player a gun by raising the owned entry or appending a new one built from the gun table.
 */
#include "game/core/GunReward.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/Data.h"

namespace GunReward {

ClassEnum::WeaponData* Grant(PlayerInfo& p, int id) {
    for (ClassEnum::WeaponData& w : p.weaponDatas)
        if (w.id == id) {
            // At level 50 the gun comes back unchanged, still as a non-null result.
            if (w.lv < kMaxLevel) w.lv += 1;
            return &w;
        }
    auto row = Data::GetGunData(id);
    if (!row) {
        eng::Log::Error("GunReward: no gun " + std::to_string(id) + " to grant");
        return nullptr;
    }
    p.weaponDatas.emplace_back(id, 1, row->Grade);
    return &p.weaponDatas.back();
}

}  // namespace GunReward
