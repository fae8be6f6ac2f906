/*
 * Maps panel types to their names and back through one table indexed by the enum value.
 */
#include "game/core/UIType.h"

namespace ClassEnum {
namespace {
// The order must follow the enum: "Box" stands at index 17 because its enumerator is 17. An extra
// name fails to compile, but a forgotten one leaves a null pointer at the end, which the
// comparison in UITypeFromName cannot take.
constexpr const char* kNames[kUITypeCount] = {
    "UiMainPanel",          "UISettingPanel",
    "UIBalancePanel",       "UICon",
    "UIPrizePanel",         "UISignInPanel",
    "UITaskPanel",          "UIUnlockPanel",
    "UIMoneyPanel",         "UIThanksPanel",
    "UIAddTiLiPanel",       "UIOffLinePanel",
    "UIParShopPanel",       "UIEquipPanel",
    "UiPlayerDataPanel",    "RankPanel",
    "UITutorialPanel",      "Box",
    "CardShowPanel",        "UIStorePanel",
    "OfflineEarningsPanel", "UIGetGoldPanel",
    "UiNewEquip",           "UiWeaponTryOut",
    "UiResurgencePanel",    "UiParadropPanel",
    "UISceneDesPanel",      "UIStoreGiftBags",
    "PurchasingShowPanel",  "UIBuildGunPanel",
    "UIDicePanel",          "UIRewardPanel",
    "UIPurchasePanel",
};
}  // namespace

const char* UITypeName(UIType t) {
    const int i = static_cast<int>(t);
    return i >= 0 && i < kUITypeCount ? kNames[i] : "";
}

std::optional<UIType> UITypeFromName(std::string_view name) {
    for (int i = 0; i < kUITypeCount; ++i)
        if (name == kNames[i]) return static_cast<UIType>(i);
    return std::nullopt;
}

}  // namespace ClassEnum
