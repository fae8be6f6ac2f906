#pragma once
#include <ctime>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TableRows.h"
#include "game/core/VideoOffer.h"
#include "game/hub/HubBase.h"

// The hub screen of "StartScene" between battles: currencies, the section
// card with the level the start button plays, the buttons of the meta-game
// and the battle start. It is not opened through the panel manager: it sits in
// the hub scene and registers itself as the live panel of type UiMainPanel.
class UiMainPanel : public HubBase {
public:
    // ---- scene fields: the section card ----
    eng::Ref<eng::Image> Bg;  // the picture of the level to play
    eng::Ref<eng::Text> text_SectionType;
    eng::Ref<eng::Text> text_SectionLv;
    eng::Ref<eng::Image> SectionProcess;
    eng::Ref<eng::GameObject> Reward1_value, Reward2_value, Reward3_value;
    eng::Ref<eng::GameObject> Reward1_get, Reward2_get, Reward3_get;
    // ---- scene fields: the rank card ----
    eng::Ref<eng::Text> text_Name, text_Number;
    eng::Ref<eng::Image> image_Country;
    eng::Ref<eng::GameObject> IsUp;
    // ---- scene fields: buttons ----
    eng::Ref<eng::GameObject> rank, setting, BuildGun, Dice, zhuanpan;
    eng::Ref<eng::GameObject> startGame;  // the start button's label and the training pips "5Lv"
    eng::Ref<eng::GameObject> GoStartBtn, btnStore, btnUpgrade, Mask;
    eng::Ref<eng::GameObject> SlierButton;  // the start-battle button
    eng::Ref<eng::GameObject> R, L;         // next and previous section
    eng::Ref<eng::GameObject> ADDGlod, ADDDiamond, ADDDiamondDown;
    eng::Ref<eng::GameObject> cutboxBg;
    eng::Ref<eng::GameObject> _waveGuide;        // pointing hand over the start button
    eng::Ref<eng::GameObject> _OpenNewWaveTran;  // the banner of a newly reached level
    // Buttons of the panels the hub reaches only through its layout.
    eng::Ref<eng::GameObject> btnMission, btnSignIn, btnParShop;
    // ---- scene fields: badges ----
    eng::Ref<eng::GameObject> ZhuanPanRed, DiceRed, BuildGunRed, GetGunRedAD, GetGunRedDiamond;
    eng::Ref<eng::Text> ZhuanpanCount, DiceCount, GetGunCountAd, GetGunCountDiamond, BuildGunCoundDown;
    // ---- scene fields: the sub-panels and the places the side blocks slide between ----
    eng::Ref<eng::GameObject> GetGunMgr, UpgradeMgr;
    eng::Ref<eng::GameObject> StratBtnPosOri, StratBtnPosTarget, GetGunBtnPosOri, GetGunBtnPosTarget;
    eng::Ref<eng::GameObject> UpgradeBtnPosOri, UpgradeBtnPosTarget, DiamondBtnPosOri, DiamondBtnPosTarget;
    // ---- scene fields: the gun card ----
    eng::Ref<eng::Text> WeaponName, WeaponLv;
    eng::Ref<eng::Image> WeaponIcon;
    eng::Ref<eng::GameObject> ShineRect;

    static void Fields(eng::FieldList<UiMainPanel>& f);

    // ---- code fields ----
    int section = 0;     // section on the card, from 1
    int maxSection = 0;  // newest section, from 1
    int thisscetion = 0;
    ::DiffData DiffData;
    eng::RoutineId _BuildGunCountDown = 0;  // the running build countdown, 0 for none
    // Whether the store had an offer left at the last SetStoreRed.
    bool storeOffersLeft = false;

    // ---- life cycle ----
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Info() override;
    void AddEeve() override;
    void RemoveEeve() override;

    // ---- sections, levels and battle start ----
    void GetCection();
    int GetWave();
    int GetWaveInSection(bool isHard, int s);
    int GetIsGetScetionReward(int s);
    // Grants at most one reached, unclaimed milestone through the reward pop-up.
    void CheckSectionReward();
    // Writes the battle settings of the shown section's next level; returns its scene row.
    int RandomIndex();
    // Draws the section card.
    void ResetLevel();
    void LRButtonStateSet();
    // The start button's tap.
    void StartBattle();
    // Event UiMainShowBox: this hub keeps no chest slots, so the won chest is let go.
    void ShowBox();

    // ---- badges ----
    // Every badge and the rank card (also event FreshMainRed).
    void ComputeRedPoint();
    // The rank card: the player's name, flag and place, and the "up" mark while
    // the leaderboard has not yet shown the progress made since.
    void InitRank();
    // The wheel's spins left; on a new calendar day the wheel's day starts over first.
    void SetZhuanPanRed();
    // The dice in hand after the dice that came back since the save.
    void SetDiceRed();
    // Reads the store's limits; this hub shows no store badge (its store page
    // belongs to the second hub), so nothing changes.
    void SetStoreRed();
    // The build badge, or the countdown of the running build step (one at a time).
    void SetBuildGunRed();
    // The roulette tickets: a diamond ticket badge before an advert ticket one.
    void SetGetGunRed();

    // ---- panel openers ----
    void BuildGunClick();
    void DiceClick();
    void AddGold();
    void AddDiamond();
    void OpenStore();
    // The free-diamonds button: a video of code 107 pays 40 diamonds.
    static constexpr int kAdDiamondCode = 107;
    void AddDiamondDown();
    void GetDiamondCallBack();
    // The rank button: the profile editor until the player has named themselves, then the board.
    void OpenRank();

    // ---- the sliding sub-panels ----
    // The gun roulette and the talents slide up over the hub while the side
    // blocks slide aside; the mask stays up until the slide has ended, so an
    // open and a hide never run at once.
    void OpenGetGun();
    void HideGetGun() override;
    void OpenUpgrade();
    void HideUpgrade() override;
    bool Sliding() const { return slide_ && slide_->IsActive(); }

    // ---- the gun card ----
    // The gun in hand: its name, "LV:{0}" and its icon (also event FreshMainSceneGunInfo).
    void SetGunInfo();
    // Event ResetWeapon: the shine strip starts again and the guns are reordered.
    void ResetWeapon();
    void ShineMove();
    void ResetGun();
    // The corner gun model of the page's gun, from the models the hub holds by
    // hero name; an empty page shows none.
    void ShowLeftConerWeapon(bool outSide);

    // ---- the older panes (this hub's layout has none; their upgrades are HubBase's) ----
    eng::Ref<eng::ParticleSystem> sizebuttonPar, damagebuttonPar, HelmetDataObjPar, ArmorDataObjPar;
    eng::Ref<eng::GameObject> levelCon, gameL, gameR;  // the older mode carousel
    bool carouselWired_ = false;                       // the carousel arrows have their handlers
    std::array<GunItem, 2> SaveEquip{};                // the older gun pages; nothing fills them
    int WhitchWeaponPage = 1;
    std::time_t FutureTime = 0, nowTime = 0;  // the older stamina countdown
    double scend = 0;
    int minuteShow = 0, secendShow = 0;
    eng::Ref<eng::Tween> gameConSeq;  // the level view's pop-in
    ClassEnum::GameType currgametype = ClassEnum::GameType::Start;
    // The clip (1) or damage (2) button; other numbers do nothing.
    void PlayClikUpgrade(int i);
    // One clip (1) or damage (other i) level of the page's gun, or of the gun
    // in hand while no page holds one.
    void UpgradeAndShow(int i);
    void EquipLevelUp(int i) { BuyArmourLevel(i, (i == 1 ? HelmetDataObjPar : ArmorDataObjPar).get()); }
    // One stamina point bought early: full stamina five minutes sooner.
    void TiLiADCallBack();
    // The older carousel's arrows only click.
    void GameSortInfo();
    // The level view: hidden in Hero mode, else popped in over 0.15 s.
    void CutGamePanel();
    float NewMethod(float time) { return time; }
    void SetSectionData() { thisscetion = section; }
    // Keys this hub listens to with nothing to do, so that what other screens post finds a listener.
    void AddOlderPaneEvents();

    // ---- after a battle (UiMainPanelAfterBattle.cpp) ----
    // The steps due when the hub is entered: rate-us, the new-level banner,
    // the pointing hand, the offline offer and the gift guns.
    void AfterBattle();
    // The offline offer: once a run, while a video is ready to double it.
    void PopUpOffline();
    eng::Routine ComputeToShowThanks();
    void OpenNewWave();
    // The pointing hand's press loop over the start button.
    void OnCLickMove();
    // The gun given at levels 11, 21 and 31, unless it is owned.
    void LevelPopGunPanel();
    eng::Routine WaitSendingWeapons(int id);
    // Opens one of the bought crates the save still counts.
    void OpenBoughtChests();
    // The gun given as a gift at this level, 0 for none.
    static int GiftGun(int wave);
    eng::Vec3 waveguidepo{0};

private:
    enum class Slide { Open, Hide };
    void SlideSubPanel(eng::GameObject* panel, Slide how);
    eng::Routine BuildCountDown(eng::Ref<eng::Text> t, std::time_t targetTime);
    eng::Routine ComputeRecoverTime();
    eng::Ref<eng::Tween> slide_;
    VideoOffer adDiamond_{kAdDiamondCode};
    void StepSection(const eng::Ref<eng::GameObject>& arrow, int by);
    void ShowTraining();
};
