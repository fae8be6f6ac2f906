/*
 * Drives the hub's main screen: it draws the selected section with its rewards and picture, and
 * turns taps and broadcast events into calls on the panel. Info works out the section, settles a
 * pending section reward and only then draws, so the card shows fresh claims. ResetLevel also
 * stores the selection in GameMananger through RandomIndex, and StartBattle later reads the game
 * type from there. OnStart sets PlayerInfo, which the methods use without a test, so nothing that
 * reads it may run earlier.
 */
#include "game/hub/UiMainPanel.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/ResourceMananger.h"
#include "game/core/RewardGrant.h"
#include "game/core/SaveManangr.h"
#include "game/core/UIEventListener.h"
#include "game/core/UiDraEvent.h"
#include "game/core/UiMananger.h"
#include "game/core/services/CoreServices.h"
#include "game/hub/HubRules.h"
#include "game/hub/NoviceGuidePanel.h"

EW_COMPONENT(UiMainPanel);

namespace {
using ClassEnum::UIType;
using kit::GM;
using kit::Show;

constexpr int kTrainingUpTo = 5;  // levels that show the training pips

}  // namespace

void UiMainPanel::Fields(eng::FieldList<UiMainPanel>& f) {
    HubBaseFields(f);
    EW_FIELDS(f, UiMainPanel, Bg, text_SectionType, text_SectionLv, SectionProcess, Reward1_value,
              Reward2_value, Reward3_value, Reward1_get, Reward2_get, Reward3_get, text_Name, text_Number,
              image_Country, IsUp, rank, setting, BuildGun, Dice, zhuanpan, startGame, GoStartBtn, btnStore,
              btnUpgrade, Mask, SlierButton, R, L, ADDGlod, ADDDiamond, ADDDiamondDown, cutboxBg, _waveGuide,
              _OpenNewWaveTran);
    EW_FIELDS(f, UiMainPanel, btnMission, btnSignIn, btnParShop, ZhuanPanRed, DiceRed, BuildGunRed,
              GetGunRedAD, GetGunRedDiamond, ZhuanpanCount, DiceCount, GetGunCountAd, GetGunCountDiamond,
              BuildGunCoundDown, GetGunMgr, UpgradeMgr, StratBtnPosOri, StratBtnPosTarget, GetGunBtnPosOri,
              GetGunBtnPosTarget, UpgradeBtnPosOri, UpgradeBtnPosTarget, DiamondBtnPosOri,
              DiamondBtnPosTarget, WeaponName, WeaponLv, WeaponIcon, ShineRect);
}

// ---- life cycle ----

void UiMainPanel::OnCreate() {
    // The member UIType hides the enum of the same name, but a name before :: is looked up only
    // among types and namespaces, so the right side still finds the enum.
    UIType = UIType::UiMainPanel;
    HubCreated();
}

void UiMainPanel::OnStart() {
    // Comes first because Info and the wave test below dereference it.
    PlayerInfo = &SaveManangr::Get()->PlayerInfo();
    Info();
    ComputeRedPoint();
    UiMananger::Get()->AddPanel(UIType, this);
    // The pointing hand belongs to the early levels only.
    if (PlayerInfo->wave < 3 || PlayerInfo->wave > 12) Show(_waveGuide, false);
    AfterBattle();
}

void UiMainPanel::Info() {
    if (PlayerInfo->wave <= kTrainingUpTo) ShowTraining();
    // Sets section and maxSection, which ResetLevel needs further down.
    GetCection();
    if (GameMananger* gm = GM()) gm->isNewWave = true;
    StartMusic();
    // UISettingPanel reads this when its main-page button is pressed: with this value it just
    // closes instead of leaving a battle.
    UiMananger::Get()->CurrntUIType = UIType::UiMainPanel;
    CheckSectionReward();
    // Copies the row, so the member keeps what it held when row 1 is missing. The leading :: is
    // needed because the member hides the type's name.
    if (const ::DiffData* d = Data::GetDiffData(1)) DiffData = *d;
    InfoComponent();
    ResetLevel();
    AddEeve();
    BalanceAwared();
    SetGunInfo();
}

void UiMainPanel::ShowTraining() {
    eng::GameObject* holder = startGame.get();
    if (!holder) return;
    if (auto* label = holder->GetComponent<eng::Text>()) label->text = "TRAINING";
    eng::Transform* pips = holder->transform().Find("5Lv");
    if (!pips) return;
    pips->gameObject()->SetActive(true);
    for (int i = 0; i < pips->childCount(); ++i) {
        eng::Transform* pip = pips->GetChild(i);
        // The first child of each pip is its lit part. Wave 3 lights pips 0, 1 and 2; a pip
        // without children is passed over.
        if (pip->childCount() > 0) pip->GetChild(0)->gameObject()->SetActive(PlayerInfo->wave > i);
    }
}

void UiMainPanel::StepSection(const eng::Ref<eng::GameObject>& arrow, int by) {
    if (eng::GameObject* a = arrow.get()) {
        eng::Transform& t = a->transform();
        // The arrow shrinks to half size in 0.1 s and grows back in another 0.1 s. This is only
        // decoration: the section below changes at once.
        eng::Tweens::Scale(t, 0.5f, 0.1f)->SetEase(eng::Ease::Linear)->SetTarget(a)->OnComplete([&t, a] {
            eng::Tweens::Scale(t, 1.0f, 0.1f)->SetEase(eng::Ease::Linear)->SetTarget(a);
        });
    }
    // No range check here; the L and R handlers test the limits before they call.
    section += by;
    ResetLevel();
    LRButtonStateSet();
}

// Connects the buttons and broadcast events to this panel's methods. Each event key added here has
// its counterpart in RemoveEeve, so a new key needs a line in both.
void UiMainPanel::AddEeve() {
    kit::Wire(rank, this, kit::Tap::Free, [this] {
        PlayClik();
        GameMananger* gm = GM();
        // The click sounds even while CanClick is false; only the ranking stays shut.
        if (gm && gm->CanClick) OpenRank();
    });
    kit::Wire(L, this, kit::Tap::Free, [this] {
        PlayClik();
        // Sections count from 1, so the step back stops there.
        if (section - 1 >= 1) StepSection(L, -1);
    });
    kit::Wire(setting, this, kit::Tap::Free, [this] {
        PlayClik();
        Setting();
    });
    kit::Wire(BuildGun, this, kit::Tap::Free, [this] {
        PlayClik();
        BuildGunClick();
    });
    kit::Wire(Dice, this, kit::Tap::Free, [this] {
        PlayClik();
        DiceClick();
    });
    kit::Wire(R, this, kit::Tap::Free, [this] {
        PlayClik();
        // Bounded here too: the arrows keep their state in cases the table leaves open.
        if (section < maxSection) StepSection(R, 1);
    });
    kit::Wire(zhuanpan, this, kit::Tap::Free, [this] {
        PrizePanel();
        PlayClik();
    });
    kit::Wire(ADDGlod, this, kit::Tap::Free, [this] {
        AddGold();
        PlayClik();
    });
    kit::Wire(ADDDiamond, this, kit::Tap::Free, [this] {
        AddDiamond();
        PlayClik();
    });
    kit::Wire(ADDDiamondDown, this, kit::Tap::Guarded, [this] {
        AddDiamondDown();
        PlayClik();
    });
    kit::Wire(btnStore, this, kit::Tap::Free, [this] {
        OpenGetGun();
        PlayClik();
    });
    kit::Wire(btnUpgrade, this, kit::Tap::Free, [this] {
        OpenUpgrade();
        PlayClik();
    });
    // Panels the hub's own code never opens; a player reaches them here.
    kit::Wire(btnMission, this, kit::Tap::Free, [this] {
        MissionPanel();
        PlayClik();
    });
    kit::Wire(btnSignIn, this, kit::Tap::Free, [this] {
        SignInPanel();
        PlayClik();
    });
    kit::Wire(btnParShop, this, kit::Tap::Free, [this] {
        ParShopPanel();
        PlayClik();
    });
    // This button reports through UiDraEvent instead of kit::Wire, which is why StartBattle asks
    // kit::MayAct itself.
    if (eng::GameObject* start = SlierButton.get())
        UiDraEvent::Get(start)->OnUiClik += [this](eng::GameObject*, float) { StartBattle(); };

    using E = UIButtonEvent;
    EventManager::AddEvent(E::FreshMainGold, this, [this] { FreshGold(); });
    EventManager::AddEvent(E::FreshMainDiamond, this, [this] { FreshDiamond(); });
    EventManager::AddEvent(E::PrizeRed, this, [this] { SetZhuanPanRed(); });
    EventManager::AddEvent(E::UiMainShowBox, this, [this] { ShowBox(); });
    EventManager::AddEvent<bool>(E::GoldAndDiamond, this, [this](bool b) { AddGoldAndDiamond(b); });
    EventManager::AddEvent(E::ResetWeapon, this, [this] { ResetWeapon(); });
    EventManager::AddEvent(E::FreshStoreRed, this, [this] { SetStoreRed(); });
    EventManager::AddEvent(E::OpenStore, this, [this] { OpenStore(); });
    EventManager::AddEvent(E::BuildGunRed, this, [this] { SetBuildGunRed(); });
    EventManager::AddEvent(E::FreshMainSceneGunInfo, this, [this] { SetGunInfo(); });
    kit::Wire(cutboxBg, this, kit::Tap::Free, [this] {
        kit::Click();
        CutBox(nullptr);
    });
    EventManager::AddEvent(E::FreshMainRed, this, [this] { ComputeRedPoint(); });
    EventManager::AddEvent(E::PurchaseAdDiamondMainScene, this, [this] { GetDiamondCallBack(); });
    AddOlderPaneEvents();
}

// Undoes AddEeve: drops the event keys, leaves the manager's panel list and stops the countdown
// routine. The list also holds keys that AddEeve does not add itself.
void UiMainPanel::RemoveEeve() {
    using E = UIButtonEvent;
    for (E key : {E::FreshMainGold, E::FreshMainDiamond, E::PrizeRed, E::ResetWeapon, E::UiMainShowBox,
                  E::GoldAndDiamond, E::FreshStoreRed, E::BuyGuns, E::ShowGetPar_Gun, E::UnfoldBox,
                  E::CutTooggle, E::XuSetStoreRed, E::NextNov, E::SetNovWeaponItemShowPOS,
                  E::ResetStoreBoxShow, E::BuildGunRed, E::FreshMainSceneGunInfo})
        EventManager::Removemag(key);
    if (UiMananger* m = UiMananger::_instance()) m->RemovePanel(UIType, this);
    EventManager::Removemag(E::OpenStore);
    if (_BuildGunCountDown) StopRoutine(_BuildGunCountDown);
    // Zeroed so that a second call does not stop a routine by an old id.
    _BuildGunCountDown = 0;
    EventManager::Removemag(E::FreshMainRed);
    EventManager::Removemag(E::PurchaseAdDiamondMainScene);
}

// ---- sections, levels and battle start ----

void UiMainPanel::GetCection() {
    // Both start at the section the player's wave belongs to; maxSection stays there as the upper
    // limit.
    maxSection = section = HubRules::SectionOfWave(PlayerInfo->wave);
    // -1 means nothing was selected. Otherwise the section RandomIndex stored earlier is shown
    // again, so a player who chose section 2 of 4 still finds section 2.
    if (GameMananger* gm = GM(); gm && gm->SelectedSection != -1) section = gm->SelectedSection;
}

int UiMainPanel::GetWave() {
    return HubRules::GetWave(*PlayerInfo, section);
}

int UiMainPanel::GetWaveInSection(bool isHard, int s) {
    return HubRules::GetWaveInSection(*PlayerInfo, isHard, s);
}

int UiMainPanel::GetIsGetScetionReward(int s) {
    return HubRules::GetIsGetScetionReward(*PlayerInfo, s);
}

void UiMainPanel::CheckSectionReward() {
    const std::optional<HubRules::SectionReward> reward = HubRules::PendingSectionReward(*PlayerInfo);
    if (!reward) return;
    // Granted, marked claimed and saved here, before the card and the badges are
    // drawn; the pop-up only shows it, so leaving before collecting loses nothing.
    const HubRules::SectionReward r = *reward;
    // The two grants report success differently: Gun returns a pointer, null for failure, and
    // Amount returns a bool.
    const bool granted = r.kind == ClassEnum::eRewardType::Gun
                             ? RewardGrant::Gun(*PlayerInfo, r.amount) != nullptr
                             : RewardGrant::Amount(*PlayerInfo, r.kind, r.amount);
    // Leaving before Claim keeps the reward unclaimed, so a failed grant is not marked as paid.
    if (!granted) return;
    HubRules::Claim(*PlayerInfo, r);
    ::SaveManangr::Get()->ManualSave();
    IRewardPopup::OfferGranted(r.kind, r.amount, false, {});
}

// Nothing is random here: the scene row follows from the level. The useful part is the side
// effect, storing game type, row, level and section in GameMananger; ResetLevel ignores the
// returned row.
int UiMainPanel::RandomIndex() {
    GameMananger* gm = GM();
    const int w = GetWave();
    const int index = HubRules::SceneRowOfLevel(w);
    if (!gm) return index;
    // Sections below the newest are replayed as Hard. With maxSection 4, section 2 gives Hard and
    // section 4 gives Start.
    gm->gameType = section < maxSection ? ClassEnum::GameType::Hard : ClassEnum::GameType::Start;
    gm->SceneIndex = index;
    gm->_isselectWave = w;
    gm->SelectedSection = section;
    return index;
}

// Redraws the card for the current section and has to be called after each change of section,
// since it also passes the selection on to GameMananger.
void UiMainPanel::ResetLevel() {
    RandomIndex();
    LRButtonStateSet();
    thisscetion = section;
    const int w = GetWave();
    const ::SceneData* row = Data::GetSceneData(HubRules::SceneRowOfLevel(w));
    const std::string name = row ? row->SceneName : "";
    const int bits = GetIsGetScetionReward(section);
    // The same split as in RandomIndex: only the newest section counts as normal.
    const bool hard = section != maxSection;
    if (eng::Text* t = text_SectionType.get()) t->text = hard ? "Hard" : "Normal";
    const int c = GetWaveInSection(hard, section);
    const eng::Ref<eng::GameObject>* values[3] = {&Reward1_value, &Reward2_value, &Reward3_value};
    const eng::Ref<eng::GameObject>* marks[3] = {&Reward1_get, &Reward2_get, &Reward3_get};
    for (int m = 1; m <= 3; ++m) {
        // Each milestone has its own bit per mode, so claims in normal and hard are kept apart.
        // The reward's value and its claimed mark are never shown together.
        const bool claimed = (bits & HubRules::MilestoneBit(hard, m)) != 0;
        Show(*values[m - 1], !claimed);
        Show(*marks[m - 1], claimed);
    }
    if (eng::Text* t = text_SectionLv.get()) t->text = HubRules::LevelsDoneText(c);
    // c is one more than the levels done: c = 1 leaves the bar empty, c = 4 fills 3 / 15 = 0.2,
    // and c = 16 fills it.
    if (eng::Image* bar = SectionProcess.get()) bar->SetFillAmount(static_cast<float>(c - 1) / 15.0f);
    // The picture name is the scene name plus the mode, "_H" for hard and "_N" for normal.
    if (eng::Image* picture = Bg.get())
        picture->sprite = ResourceMananger::GetSceneSprites(name + (hard ? "_H" : "_N"));
}

void UiMainPanel::LRButtonStateSet() {
    // Each arrow is an optional: a value sets its visibility, an empty one leaves the arrow as it
    // is.
    const HubRules::Arrows a = HubRules::LRButtonStateSet(section, maxSection);
    if (a.R) Show(R, *a.R);
    if (a.L) Show(L, *a.L);
}

void UiMainPanel::StartBattle() {
    GameMananger* gm = GM();
    // Tested before MayAct, so a stopped activity ends the call without a sound or any other
    // effect.
    if (!gm || gm->_IsStopGameActivity) return;
    if (!kit::MayAct(SlierButton.get(), kit::Tap::Leaves)) return;
    kit::Play(DBMusic::Clik);
    // In waves 1 and 2 a novice guide that is still on a step, with _novId other than 0, is ended
    // before the hub is left.
    if ((PlayerInfo->wave == 1 || PlayerInfo->wave == 2) && NoviceGuidePanel::_instance &&
        NoviceGuidePanel::_instance->_novId != 0)
        NoviceGuidePanel::_instance->NovExit();
    CutGame();
    gm->startgametime = DateText::Now();
    // gameType was stored by RandomIndex when the card was last drawn, so the reported id matches
    // the section on screen.
    CoreServices::Attribution().TrackAttributionEvent(
        AttributionEventType::stage_start,
        {{"id", HubRules::StageStartId(gm->gameType, GetWave())}, {"type", PlayerInfo->AB}});
    PlayClik();
}
