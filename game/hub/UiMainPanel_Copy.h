#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/ScreenRecords.h"
#include "game/core/TableRows.h"
#include "game/hub/HubBase.h"
#include "game/hub/HubRules.h"

class IChestSlotRow;
class IHubTimedRewards;
class IDailyChain;

// One button of the mode carousel: the object that is moved, scaled and
// re-ordered, its face (tinted when it settles), its fade and the mode it stands for.
struct GameButtonComponent {
    GameButtonComponent() = default;
    GameButtonComponent(eng::Transform* o, ClassEnum::GameType type);
    eng::Ref<eng::CanvasGroup> FadeGroup;
    eng::Transform* obj = nullptr;
    eng::Ref<eng::Image> FaceImage;
    ClassEnum::GameType GameType = ClassEnum::GameType::Start;
    // Where the last turn sends the button (its local x once the turn has ended).
    float restX = 0;
};

// The second hub screen of "StartScene": levels in sections of 11, the
// Normal/Hero/True mode carousel, the stamina timer, three chest slots, the
// timed rewards and the airdrop, the guide steps of the first waves and the
// tabs of guns, talents, equipment and the store. Picked by the setting `hub`;
// like the first hub it registers itself as the live panel of type UiMainPanel.
class UiMainPanel_Copy : public HubBase {
public:
    // ---- scene fields: counters ----
    eng::Ref<eng::Text> tili, text_Recover, _zhanli, DifAwared;
    eng::Ref<eng::Image> GetAwared, light_Award;
    // ---- scene fields: top and feature buttons ----
    eng::Ref<eng::GameObject> ADDGlod, ADDDiamond, ADDTiLi, rank, setting;
    eng::Ref<eng::GameObject> zhuanpan, task, signIn, parShop, btnStore, _storeBox;
    eng::Ref<eng::Text> _storeCount;
    // ---- scene fields: badges ----
    eng::Ref<eng::GameObject> ZhuanPanRed, MissionRed, SignInRed, ParShopRed, TalentRed, EquipRed, StoreRed;
    eng::Ref<eng::Text> text_MissionRed;
    // ---- scene fields: level selector ----
    eng::Ref<eng::GameObject> levelCon, heroCon, selePrefab, L, R, di, zhang, ji1, ji2;
    eng::Ref<eng::Text> text_Stage;
    eng::Ref<eng::Image> Bg;
    eng::Ref<eng::GameObject> SlierButton, _OpenNewWaveTran, _waveGuide;
    // ---- scene fields: mode carousel ----
    eng::Ref<eng::GameObject> startGame, heroGame, trueGame, gameL, gameR;
    bool carouselWired_ = false;  // the carousel arrows have their handlers
    eng::Ref<eng::Image> heroScrollbarSlider;
    eng::Ref<eng::Text> heroSlidertext;
    // ---- scene fields: tabs ----
    eng::Ref<eng::GameObject> ToggleweaponA, ToggleweaponB, ToggleArmor, ToggleStore;
    eng::Ref<eng::GameObject> WeaponCon, TalentCon, TalentPool, ShineImage;
    // ---- scene fields: gun pane ----
    eng::Ref<eng::GameObject> scrollbar, scrollbar2, weaponPanel, Show3DWeaponCon;
    eng::Ref<eng::GridLayoutGroup> _weaponMaskGridLayoutGroup;
    eng::Ref<eng::ParticleSystem> _novCutGun, LightPar, GetPar_Equip, GetPar_Gun, LevelUpPar;
    eng::Ref<eng::GameObject> damagebutton, sizebutton;
    eng::Ref<eng::Text> damage, damageGold, size, sizeGold, text_WeaponName;
    eng::Ref<eng::Slider> damageSlider, sizeSlider;
    // ---- scene fields: armour pane ----
    eng::Ref<eng::GameObject> HelmetDataObj, ArmorDataObj;
    // ---- scene fields: chests and the rest ----
    eng::Ref<eng::GameObject> boxTran, cutboxBg;
    eng::Ref<eng::Image> light_Button;
    eng::Ref<eng::GameObject> GreenKuang;  // the green frames: every image under it
    eng::Ref<eng::GameObject> StorePane;   // the store page, shown while the store tab is on

    static void Fields(eng::FieldList<UiMainPanel_Copy>& f);

    // ---- code fields: sections and levels ----
    int section = 0, maxSection = 0, thisscetion = 0;
    std::array<ClassEnum::LevelComponet, 11> levelArray{};
    ClassEnum::LevelComponet* CurrLevel = nullptr;
    ClassEnum::LevelComponet* seleLevel = nullptr;
    int indexLevel = 0;
    // ---- code fields: the mode carousel ----
    std::vector<GameButtonComponent> gameTypeButton;
    eng::Vec3 startpos{};
    float excursionValue_X = 275, excursionValue_Y = 41;
    eng::Color gameobjButtoColor{0.36078432f, 0.36078432f, 0.36078432f, 1};
    float time = 0.2f;
    eng::Ref<eng::Tween> Sequence, gameConSeq;
    // ---- code fields: the gun list ----
    std::vector<GunItem> equipGameobjs;
    eng::Ref<eng::GameObject> equipPrefab;
    ClassEnum::EquipType equipType = ClassEnum::EquipType::None;
    std::array<GunItem, 2> SaveEquip{};
    int WhitchWeaponPage = 1;
    eng::Color colorBanTou{1, 1, 1, 0.5f};
    // ---- code fields: talents, tables and difficulty ----
    std::vector<ClassEnum::TalentItem> talentItems;
    Data::List<::GunData> GameGunData;
    Data::List<::ArmorData> armorDatas;
    Data::List<::SceneData> sceneDatas;
    Data::List<::MissionData> missionDatas;
    Data::List<::TalentData> talentDatas;
    ::DiffData DiffData;
    int missionTimes = 0;
    // ---- code fields: chests, timed rewards, daily chain ----
    IChestSlotRow* boxObjs = nullptr;  // the row of three chest slots
    IHubTimedRewards* _MainBoxMananger = nullptr;
    IDailyChain* _dailyWin = nullptr;
    // ---- code fields: stamina ----
    std::time_t FutureTime = 0;
    double nowTime = 0;
    int scend = 0, minuteShow = 0, secendShow = 0;
    // ---- code fields: the rest ----
    eng::Ref<eng::Tween> shineTween;
    eng::Ref<eng::GameObject> btn_Helmet, btn_Armor, HelmetDataObjPar, ArmorDataObjPar, sizebuttonPar,
        damagebuttonPar;
    eng::Ref<eng::Slider> slider_Helmet, slider_Armor;
    eng::Ref<eng::Text> level_Helmet, level_Armor, health_Helmet, health_Armor, text_HelmetGold,
        text_ArmorGold;
    eng::Vec3 ro{0, 0, -2};
    eng::Vec3 waveguidepo{};

    // ---- life cycle ----
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void Info() override;
    void InfoComponent() override;
    void AddEeve() override;
    void RemoveEeve() override;
    // The armour rows, the first gun item and the chest slots.
    void GetComponent();

    // ---- sections, levels, carousel and battle start ----
    void GetCection();
    int GetWave();
    void ResetLevel();
    void SetSectionData();
    void LevelDataReset(int i, int wave);
    void CutLevel(ClassEnum::LevelComponet* level);
    void ChooseLevel(ClassEnum::LevelComponet& level);
    void LRButtonStateSet();
    void StepSection(int by);
    int RandomIndex();
    void StartBattle();
    bool VerifyTrueIdOpen();
    void HeroInfo(int s);
    void GameSortInfo();
    void GameButtonSort(int Type);
    void MoveCutColor(GameButtonComponent& target, eng::Vec3 position, float alpha, float scaleTo,
                      float duration, int order);
    void CutGamePanel();
    void OpenNewWave();
    void OnCLickMove();

    // ---- chest slots, pop-ups and guide steps ----
    void NextNov();
    void LevelPopGunPanel();
    void BalanceAwared();
    void UnfoldBox();
    void PopUpOffline();
    void OpenAirdrops();
    void AddPopWin();
    void ShowBox();
    void SetNovWeaponItemShowPOS();
    // Starts the timed rewards again (a no-op once they run).
    void ActivateRootMananger();
    // The green frames blink four times and end hidden, 0.64 s in all.
    eng::Routine ShowGreenKuang();

    // ---- stamina, badges, counters and panel buttons ----
    void TiLiADCallBack();
    void ComputeRedPoint();
    void SetZhuanPanRed();
    void SetSignInRed(bool on);
    void SetTalentShop(bool on);
    void SetEquipShop(bool on);
    void SetParShop(bool on);
    void SetQeuipRed();
    void SetMissionRed(int n);
    void SetStoreRed();
    void XuSetStoreRed();
    void AddGoldAndDiamond(bool) override;
    void ResetStoreBoxShow();
    void OpenStoreBox();
    void OpenRank();
    void OpenOffline();

    // ---- tabs, armour and talents ----
    // Defined in UiMainPanel_CopyTabs.cpp.
    // The armour rows' parts and the upgrade buttons' effects (part of GetComponent).
    void GetEquipUIItem();
    // The four tabs, the helmet and armour buttons and the keys CutTooggle and OpenStore (part of AddEeve).
    void AddTabEvents();
    void LoadEquipData(ClassEnum::EquipType type);
    void StoreTab();  // the store tab turned on
    // Tells the equipment panel to close when a tab switch leaves it.
    void CloseEquipPanel();
    void OutOpenEquip();
    void OutOpenTalent();
    void OpenStore();
    void CutStoreToggle() override;
    void CutTooggle();
    void ShineMove();
    void ShowArmourRows(bool on);
    // Item 0 draws both armour rows, 1 the helmet's, 2 the body armour's.
    void ShowEquipInfo(int item);
    void EquipLevelUp(int which);
    void OpenTalentPanel();
    void BuildTalentRows();
    void ShowTalentInfo(int index);
    // The tap on a talent row's button: the row is the button's parent, named by its number.
    void TalentLevelUp(eng::GameObject* pressed);

    // ---- gun list and upgrades ----
    // Defined in UiMainPanel_CopyGuns.cpp.
    // The clip and damage buttons and the keys ShowGetPar_Equip, ShowGetPar_Gun and ResetWeapon (part of
    // AddEeve).
    void AddGunEvents();
    // The list's template, its first item (part of GetComponent).
    void FirstGunItem();
    // Up to wave 30 the guns sit in the grid of the second list, which the scroll view then moves.
    void SetGunListView();
    void ResetGun();
    void ResetWeapon();
    // The item of owned gun `id` at list position `index`, made from the template when the list is short.
    GunItem GetEquipCompnent(int id, int index, ClassEnum::EquipType type);
    // Hides the items from `index` on.
    void GetEquipCompnent(int index);
    void SetScrollPos(const GunItem& item);
    // Fits the gun list (or grid) to the guns it shows.
    void FitListContent();
    void CutWeaponShow(const GunItem& item) override;
    void UpgradeWeapon(const GunItem& item) override;
    // The detail card pops in, or restarts its 2 s when it is up.
    void ShowWeaponData(const GunItem& item, const ClassEnum::WeaponData& w) override;
    void BuildCard();
    // The card's timer: t seconds, then the card folds away.
    float NewMethod(float t);
    // Clip (1) or damage (other) of the gun in hand.
    void UpgradeAndShow(int which);
    // The clip and damage figures and prices of the item's gun (the gun in hand without one).
    void Show(const GunItem& item);
    void FreshFight();
    // Whether the save marks guide step `id` done.
    bool GuideDone(int id) const;
    int shownFighting_ = 0;  // the combat power _zhanli shows
    // The corner gun model of the page's gun (the gun in hand while no page holds one),
    // made under Show3DWeaponCon the first time; without outSide only the first one.
    void ShowLeftConerWeapon(bool outSide);
    void PlayGetPar();
    void PlayGetGunPar();

private:
    eng::Routine ComputeRecoverTime();
    eng::Routine ComputeToShowThanks();
    eng::Routine WaitSendingWeapons(int id);
    void BuildLevelButtons();
};
