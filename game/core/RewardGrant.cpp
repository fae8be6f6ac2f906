/*
 * Applies rewards to the save record in memory: Gun handles weapons, Amount the counted kinds.
 * Neither asks for a save, so that is left to the caller.
 */
#include "game/core/RewardGrant.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/DailyRules.h"
#include "game/core/Data.h"
#include "game/core/Saturating.h"

namespace RewardGrant {

ClassEnum::WeaponData* Gun(PlayerInfo& p, int id) {
    for (ClassEnum::WeaponData& w : p.weaponDatas)
        if (w.id == id) {
            // At level 50 the gun is returned unchanged, which still counts as success.
            if (w.lv < kMaxGunLevel) w.lv += 1;
            return &w;
        }
    auto row = Data::GetGunData(id);
    if (!row) {
        eng::Log::Error("RewardGrant: no gun " + std::to_string(id) + " to grant");
        return nullptr;
    }
    p.weaponDatas.emplace_back(id, 1, row->Grade);
    // The pointer goes into the vector, so a later grant that adds a gun can invalidate it; use it
    // at once.
    return &p.weaponDatas.back();
}

bool Amount(PlayerInfo& p, ClassEnum::eRewardType type, int amount) {
    using T = ClassEnum::eRewardType;
    switch (type) {
        case T::Gold:
            // Near the limit the sum stops: 2147483600 plus 100 gives 2147483647.
            p.gold = SaturatingAdd(p.gold, amount);
            return true;
        case T::Diamond:
            p.diamond = SaturatingAdd(p.diamond, amount);
            return true;
        case T::Wheel:
            p.FrizeData.LeftSpinTime = SaturatingAdd(p.FrizeData.LeftSpinTime, amount);
            return true;
        case T::Dice:
            // Three dice add 3 to the count and bring the full date 30 minutes nearer.
            p.DiceCount = SaturatingAdd(p.DiceCount, amount);
            // Each die stands for ten minutes of regeneration; with none running
            // (no date) there is nothing to move.
            p.FullDiceDate =
                DailyRules::DiceDateEarlier(p.FullDiceDate, SaturatingMul(amount, DailyRules::kDiceMinutes));
            return true;
        case T::AdTicket:
            p.AdTicketCount = SaturatingAdd(p.AdTicketCount, amount);
            return true;
        case T::DiamondTicket:
            p.DiamondTicketCount = SaturatingAdd(p.DiamondTicketCount, amount);
            return true;
        case T::Gun:
            break;
    }
    return false;
}

}  // namespace RewardGrant
