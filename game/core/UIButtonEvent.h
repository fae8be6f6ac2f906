/*
 * Defines the event keys once, as a macro list of name and number pairs that is expanded wherever
 * a matching sequence is needed: here into the enumerators, and in the source file into the table
 * of names. The conversion functions use an enumerator's value as its index in that table, so the
 * numbers must start at 0 and follow the list without gaps. OpenBox, for example, is 44 and its
 * name is the 45th in the table. A new key therefore goes at the end with the next free number.
 */
#pragma once
#include <optional>
#include <string_view>

// The keys of the event bus. The values double as numeric ids, so their order
// is fixed; the first five are used on the string channel under their names.
#define EW_UI_BUTTON_EVENTS(X)     \
    X(btn_HuandanDown, 0)          \
    X(btn_SwappedGunsDown, 1)      \
    X(sightBeadBig, 2)             \
    X(TouchUp, 3)                  \
    X(touchDown, 4)                \
    X(HpShow, 5)                   \
    X(PlayerHit, 6)                \
    X(PlayerHp, 7)                 \
    X(IsHead, 8)                   \
    X(ShowSniperImage, 9)          \
    X(FreshMainGold, 10)           \
    X(FreshMainDiamond, 11)        \
    X(BalanceMultiAward, 12)       \
    X(PrizeAward, 13)              \
    X(TiLiCallBack, 14)            \
    X(PrizeRed, 15)                \
    X(GetOfflineReward, 16)        \
    X(OfflineLevelUp, 17)          \
    X(BuyGuns, 18)                 \
    X(ParShopVideo, 19)            \
    X(OutCloseEquipPanel, 20)      \
    X(SetIconSprite, 21)           \
    X(MoveIconSprite, 22)          \
    X(CloseIconSprite, 23)         \
    X(SetLeftAndRight, 24)         \
    X(FreshEquipInfo, 25)          \
    X(ShowGetPar_Equip, 26)        \
    X(ShowGetPar_Gun, 27)          \
    X(ShowComposePar, 28)          \
    X(SetEquipTutorial, 29)        \
    X(ShowMoveDamage, 30)          \
    X(ShowSellPar, 31)             \
    X(ShowShotAward, 32)           \
    X(HeroResurrection, 33)        \
    X(NormalTaskDouble, 34)        \
    X(TaskBoxDouble, 35)           \
    X(UiMainShowBox, 36)           \
    X(GoldAndDiamond, 37)          \
    X(ResetWeapon, 38)             \
    X(FreshStoreRed, 39)           \
    X(Store_AdDaimond, 40)         \
    X(Store_AdBox, 41)             \
    X(Store_AdGold, 42)            \
    X(UnfoldBox, 43)               \
    X(OpenBox, 44)                 \
    X(OpenBox1, 45)                \
    X(OpenBox2, 46)                \
    X(OpenBox3, 47)                \
    X(BoxAdTime, 48)               \
    X(CutTooggle, 49)              \
    X(VideoOpen, 50)               \
    X(Not, 51)                     \
    X(ShowEquipProp, 52)           \
    X(ShowDestroyEquipCheck, 53)   \
    X(XuSetStoreRed, 54)           \
    X(OfflineEarningsDouble, 55)   \
    X(MainBoxAwaredAd, 56)         \
    X(NextNov, 57)                 \
    X(PopUpDaily, 58)              \
    X(BalanceAwared, 59)           \
    X(EnemyCountUiShow, 60)        \
    X(UIGetGoldPanel, 61)          \
    X(TryOutNewWeapons, 62)        \
    X(SetNovWeaponItemShowPOS, 63) \
    X(Isresurgence, 64)            \
    X(OpenParadrop, 65)            \
    X(AddItem, 66)                 \
    X(SingInDouble, 67)            \
    X(AdCutWeapon, 68)             \
    X(ResetStoreBoxShow, 69)       \
    X(OpenStore, 70)               \
    X(AdGetGun, 71)                \
    X(UpGradeSkill, 72)            \
    X(FreshPrizePool, 73)          \
    X(GetDoubleReward, 74)         \
    X(PurchaseAdDiamond, 75)       \
    X(AdDice, 76)                  \
    X(BuildGunRed, 77)             \
    X(FreshMainSceneGunInfo, 78)   \
    X(FreshMainRed, 79)            \
    X(PurchaseAdDiamondMainScene, 80)

// Each pair expands to one enumerator, so X(TouchUp, 3) becomes TouchUp = 3. The helper macro is
// undefined straight after use to keep it out of the files that include this one.
enum class UIButtonEvent : int {
#define EW_UI_BUTTON_EVENT_VALUE(name, value) name = value,
    EW_UI_BUTTON_EVENTS(EW_UI_BUTTON_EVENT_VALUE)
#undef EW_UI_BUTTON_EVENT_VALUE
};

// One more than the last value, 80. Raise it with each key added: it bounds both conversions, and
// the source file fails to compile when it differs from the number of names.
constexpr int kUIButtonEventCount = 81;

// The key's name ("" for a value outside the enum).
const char* UIButtonEventName(UIButtonEvent e);
// Matches the exact spelling, case included: "touchDown" gives the event with value 4, while
// "TouchDown" gives nullopt.
std::optional<UIButtonEvent> UIButtonEventFromName(std::string_view name);
