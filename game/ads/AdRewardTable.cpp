/*
 * Holds the fixed table that ties each ad code to its broadcast and its report row, and the search
 * over it. The ad player's Dispatch looks a code up here after a reward and acts on the two
 * optional parts independently, so an entry may broadcast without reporting, or do neither.
 */
#include "game/ads/AdRewardTable.h"

#include <array>

namespace {
using E = UIButtonEvent;
using A = AttributionEventType;
using Arg = AdReward::Arg;

// Fields run code, key, argument kind, value, report row. The value is read only for Int and Bool.
// Codes 16 to 18 share one key, and their listener tells them apart by the values 0, 1 and 2;
// codes 105 and 107 have different keys but share a report row.
const std::array kRewards{
    AdReward{1, E::BalanceMultiAward, Arg::Int, 2, A::AD_BalanceMultiAward},
    AdReward{2, E::PrizeAward, Arg::None, 0, A::UnlockPrize},
    AdReward{3, E::TiLiCallBack, Arg::None, 0, std::nullopt},
    AdReward{4, E::GetOfflineReward, Arg::None, 0, A::AD_GetOfflineReward},
    AdReward{5, E::OfflineLevelUp, Arg::None, 0, A::AD_OfflineLevelUp},
    AdReward{6, E::ParShopVideo, Arg::None, 0, A::AD_ParShopVideo},
    AdReward{7, E::HeroResurrection, Arg::None, 0, std::nullopt},
    AdReward{8, E::NormalTaskDouble, Arg::None, 0, A::AD_NormalTaskDouble},
    AdReward{9, E::TaskBoxDouble, Arg::None, 0, A::AD_TaskBoxDouble},
    AdReward{10, E::Store_AdDaimond, Arg::None, 0, A::AD_Store_AdDaimond},
    AdReward{11, E::Store_AdBox, Arg::None, 0, A::AD_Store_AdBox},
    AdReward{12, E::Store_AdGold, Arg::None, 0, A::AD_Store_AdGold},
    AdReward{13, std::nullopt, Arg::None, 0, std::nullopt},
    AdReward{14, E::VideoOpen, Arg::None, 0, A::AD_StoreOpenBox},
    AdReward{15, E::OfflineEarningsDouble, Arg::None, 0, A::AD_OfflineEarningsDouble},
    AdReward{16, E::MainBoxAwaredAd, Arg::Int, 0, A::AD_Main0BoxAwaredAd},
    AdReward{17, E::MainBoxAwaredAd, Arg::Int, 1, A::AD_Main1BoxAwaredAd},
    AdReward{18, E::MainBoxAwaredAd, Arg::Int, 2, A::AD_Main2BoxAwaredAd},
    AdReward{19, E::UIGetGoldPanel, Arg::None, 0, A::AD_UIGetGoldPanel},
    AdReward{20, E::AdCutWeapon, Arg::None, 0, A::AD_AdCutWeapon},
    AdReward{21, E::Isresurgence, Arg::Bool, 1, A::AD_Isresurgence},
    AdReward{22, E::OpenParadrop, Arg::None, 0, A::AD_OpenParadrop},
    AdReward{23, E::SingInDouble, Arg::None, 0, A::AD_SingInDouble},
    AdReward{100, E::OpenBox1, Arg::None, 0, A::AD_1OpenBoxAddSpeed},
    AdReward{200, E::OpenBox2, Arg::None, 0, A::AD_2OpenBoxAddSpeed},
    AdReward{300, E::OpenBox3, Arg::None, 0, A::AD_3OpenBoxAddSpeed},
    AdReward{101, E::AdGetGun, Arg::Bool, 1, A::Ad_GetGun},
    AdReward{102, E::UpGradeSkill, Arg::None, 0, A::Ad_UpgradeSkill},
    AdReward{103, E::FreshPrizePool, Arg::Bool, 1, A::Ad_FreshPrizePool},
    // The reward pop-up reports its own advert.
    AdReward{104, E::GetDoubleReward, Arg::None, 0, std::nullopt},
    AdReward{105, E::PurchaseAdDiamond, Arg::None, 0, A::Ad_AdDiamond},
    AdReward{106, E::AdDice, Arg::None, 0, A::Ad_GetDice},
    AdReward{107, E::PurchaseAdDiamondMainScene, Arg::None, 0, A::Ad_AdDiamond},
};
}  // namespace

// Searches in table order, which is not sorted by code (300 stands before 101), so a binary search
// would not work here. With a repeated code the first entry would win. The pointer leads into the
// constant table, so callers must not free it.
const AdReward* FindAdReward(int code) {
    for (const AdReward& r : kRewards)
        if (r.code == code) return &r;
    return nullptr;
}
