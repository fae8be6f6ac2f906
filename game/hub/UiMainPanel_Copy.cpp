/*
 * Runs the hub screen that registers as the live UiMainPanel: it starts from the player's save,
 * draws the hub and connects its buttons and events. OnStart fetches the save first, then finds
 * the components, and Info fills the data and wires the handlers before the panel is registered.
 * After that, taps and posted events drive the changes, while the frame update follows the combat
 * power and the fixed update shows the idle reward. RemoveEeve takes the event keys and the panel
 * registration away again.
 */
#include "game/hub/UiMainPanel_Copy.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/core/AudioMananger.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/SaveManangr.h"
#include "game/core/UIEventListener.h"
#include "game/core/UiDraEvent.h"
#include "game/core/UiMananger.h"
#include "game/core/services/HubPieceLinks.h"

EW_COMPONENT(UiMainPanel_Copy);

namespace {
using ClassEnum::UIType;
using kit::GM;
using kit::SetText;
using E = UIButtonEvent;

}  // namespace

// The button's x at this moment is kept as restX, so build this while the button stands at its
// resting place. A null transform leaves the position, image and fade group unset.
GameButtonComponent::GameButtonComponent(eng::Transform* o, ClassEnum::GameType type)
    : obj(o), GameType(type) {
    if (!o) return;
    restX = o->localPosition().x;
    FaceImage = o->gameObject()->GetComponent<eng::Image>();
    FadeGroup = o->gameObject()->GetComponent<eng::CanvasGroup>();
}

void UiMainPanel_Copy::Fields(eng::FieldList<UiMainPanel_Copy>& f) {
    HubBaseFields(f);
    EW_FIELDS(f, UiMainPanel_Copy, tili, text_Recover, _zhanli, DifAwared, GetAwared, light_Award, ADDGlod,
              ADDDiamond, ADDTiLi, rank, setting, zhuanpan, task, signIn, parShop, btnStore, _storeBox,
              _storeCount, ZhuanPanRed, MissionRed, SignInRed, ParShopRed, TalentRed, EquipRed, StoreRed);
    EW_FIELDS(f, UiMainPanel_Copy, text_MissionRed, levelCon, heroCon, selePrefab, L, R, di, zhang, ji1, ji2,
              text_Stage, Bg, SlierButton, _OpenNewWaveTran, _waveGuide, startGame, heroGame, trueGame, gameL,
              gameR, heroScrollbarSlider, heroSlidertext);
    EW_FIELDS(f, UiMainPanel_Copy, ToggleweaponA, ToggleweaponB, ToggleArmor, ToggleStore, WeaponCon,
              TalentCon, TalentPool, ShineImage, scrollbar, scrollbar2, weaponPanel, Show3DWeaponCon,
              _weaponMaskGridLayoutGroup, _novCutGun, LightPar, GetPar_Equip, GetPar_Gun, LevelUpPar);
    EW_FIELDS(f, UiMainPanel_Copy, damagebutton, sizebutton, damage, damageGold, size, sizeGold,
              text_WeaponName, damageSlider, sizeSlider, HelmetDataObj, ArmorDataObj, boxTran, cutboxBg,
              light_Button, GreenKuang, StorePane);
}

// ---- life cycle ----

void UiMainPanel_Copy::OnCreate() {
    // The left side is the member and the right side the enum: a name before :: is looked up among
    // types and namespaces only, so the member does not hide it.
    UIType = UIType::UiMainPanel;
    HubCreated();
    if (GameMananger* gm = GM()) gm->SceneInfo(&transform());
    _MainBoxMananger = gameObject()->GetComponentInChildren<IHubTimedRewards>(true);
    _dailyWin = gameObject()->GetComponent<IDailyChain>();
}

void UiMainPanel_Copy::OnStart() {
    // This has to come first, since the steps below read the save through this pointer. It points
    // at the live save, so what the hub writes through it changes the save directly.
    PlayerInfo = &SaveManangr::Get()->PlayerInfo();            // 1
    GetComponent();                                            // 2
    Info();                                                    // 3
    GameSortInfo();                                            // 4
    StartRoutine("ComputeRecoverTime", ComputeRecoverTime());  // 5
    ComputeRedPoint();                                         // 6
    // RemoveEeve hands back the same type and panel pair.
    UiMananger::Get()->AddPanel(UIType, this);                 // 7
    // The glow fades to half alpha and back, 1.5 seconds each way, without end.
    if (eng::Image* glow = light_Button.get())                 // 8
        eng::UiTweens::Fade(*glow, 0.5f, 1.5f)
            ->SetLoops(-1, eng::LoopType::Yoyo)
            ->SetEase(eng::Ease::Linear)
            ->SetTarget(this);
    if (_MainBoxMananger) _MainBoxMananger->MStart();     // 9
    LevelPopGunPanel();                                   // 10
    // The flag is cleared once the banner has been started, so coming back to the hub does not
    // show it again for the same level.
    if (GameMananger* gm = GM(); gm && gm->IsOpenWave) {  // 11
        OpenNewWave();
        gm->IsOpenWave = false;
    }
    // The panel is passed as a parameter, not captured: the parameter is kept in the coroutine's
    // own frame, while a capture would live in the temporary lambda, which is gone before the five
    // seconds are over.
    StartRoutine("OpenAirdrops", [](UiMainPanel_Copy* self) -> eng::Routine {  // 12
        co_await eng::Wait::Seconds(5);
        // One pop-up at a time: the chain waits for the gift-bag offer (or any other).
        co_await eng::Wait::Until([] { return !UiMananger::Get()->PopUpShown(); });
        self->OpenAirdrops();
    }(this));
    // The hand is for levels 3 to 12 inclusive: at 2 or 13 it is hidden, at 3 or 12 it starts its
    // press loop.
    if (PlayerInfo->wave < 3 || PlayerInfo->wave > 12) {  // 13
        if (eng::GameObject* hand = _waveGuide.get()) hand->SetActive(false);
    } else {
        OnCLickMove();
    }
}

void UiMainPanel_Copy::GetComponent() {
    GetEquipUIItem();
    FirstGunItem();
    // A layout without the slot row leaves boxObjs null; that is logged and the hub still starts,
    // so other uses of boxObjs must allow for null.
    boxObjs = boxTran.get() ? boxTran->GetComponentInChildren<IChestSlotRow>(true) : nullptr;
    if (boxObjs) {
        boxObjs->BuildSlots(this);
    } else {
        eng::Log::Error("UiMainPanel_Copy: no chest slots on the layout");
    }
}

void UiMainPanel_Copy::Info() {
    if (GameMananger* gm = GM()) gm->isNewWave = true;
    RandomIndex();
    StartMusic();
    UiMananger::Get()->CurrntUIType = UIType::UiMainPanel;
    GetCection();
    equipType = ClassEnum::EquipType::None;
    GameGunData = Data::gunDatas;
    armorDatas = Data::ArmorDatas;
    sceneDatas = Data::SceneDatas;
    missionDatas = Data::MissionDatas;
    talentDatas = Data::TalentDatas;
    // The row is copied into the member, so later writes to it do not touch the table. Without a
    // row 1 the member keeps what it had. The leading :: is needed because the member has the same
    // name as its type.
    if (const ::DiffData* d = Data::GetDiffData(1)) DiffData = *d;
    BuildLevelButtons();
    SetGunListView();
    InfoComponent();
    ResetLevel();
    // The wiring is part of Info, so running Info again would add a second StartBattle handler to
    // the start button.
    AddEeve();
    LoadEquipData(ClassEnum::EquipType::WeaponA);
    NextNov();
    SetScrollPos(SaveEquip[0]);
    BalanceAwared();
    StartRoutine(ComputeToShowThanks());
    ResetStoreBoxShow();
    // The gift-bag offer comes once per save.
    if (!PlayerInfo->_ISPopStoreiftBag && PlayerInfo->wave > 4) {
        UiMananger::Get()->OpenUi(UIType::UIStoreGiftBags);
        PlayerInfo->_ISPopStoreiftBag = true;
    }
}

// The shared part runs even before the save is there; the combat power and stamina need the save
// and are skipped without it.
void UiMainPanel_Copy::InfoComponent() {
    HubBase::InfoComponent();
    if (!PlayerInfo) return;
    FreshFight();
    SetText(tili, std::to_string(PlayerInfo->tili));
}

// FreshFight has to store the value it draws in shownFighting_, or this comparison would redraw
// the counter every frame.
void UiMainPanel_Copy::OnUpdate() {
    TurnSelected();
    // Upgrades, merges and equipping change the combat power from many places;
    // the counter follows it the frame it changes.
    if (PlayerInfo && PlayerInfo->fighting != shownFighting_) FreshFight();
}

// Without a game manager the reward counts as 0, so the text reads "0" and the light goes out.
void UiMainPanel_Copy::OnFixedUpdate() {
    GameMananger* gm = GM();
    const float idle = gm ? gm->awaredCount : 0;
    // The whole part, as the idle panel shows it: what a claim pays.
    SetText(DifAwared, std::to_string(static_cast<long long>(std::trunc(idle))));
    eng::Image* light = light_Award.get();
    if (!light) return;
    eng::GameObject* g = light->gameObject();
    // At 99.9 the text says 99 and the light stays off; from 100 on it is lit and turns by ro each
    // fixed step. The activeSelf checks keep SetActive to the steps where the state really
    // changes.
    if (idle >= 100) {
        if (!g->activeSelf()) g->SetActive(true);
        g->transform().Rotate(ro);
    } else if (g->activeSelf()) {
        g->SetActive(false);
    }
}

void UiMainPanel_Copy::AddEeve() {
    kit::Wire(rank, this, kit::Tap::Free, [this] { OpenRank(); });
    kit::Wire(kit::Of(GetAwared), this, kit::Tap::Free, [this] { OpenOffline(); });
    kit::Wire(L, this, kit::Tap::Free, [this] {
        PlayClik();
        // Sections start at 1: from section 3 the tap goes to 2, while at section 1 it makes only
        // a sound.
        if (section - 1 >= 1) {
            PlayClik();
            StepSection(-1);
        }
    });
    kit::Wire(setting, this, kit::Tap::Free, [this] {
        PlayClik();
        Setting();
    });
    kit::Wire(R, this, kit::Tap::Free, [this] {
        PlayClik();
        // Bounded here too: the arrow keeps its state in the cases LRButtonStateSet leaves open.
        if (section < maxSection) StepSection(1);
    });
    kit::Wire(zhuanpan, this, kit::Tap::Free, [this] {
        PrizePanel();
        PlayClik();
    });
    kit::Wire(task, this, kit::Tap::Free, [this] {
        MissionPanel();
        PlayClik();
    });
    kit::Wire(signIn, this, kit::Tap::Free, [this] {
        SignInPanel();
        PlayClik();
    });
    kit::Wire(ADDGlod, this, kit::Tap::Free, [this] {
        FreshGold();
        // The store is reached by posting an event, not by a direct call, so the OpenStore key
        // needs a listener for this button to do anything.
        EventManager::Broadcast(E::OpenStore);
        PlayClik();
    });
    kit::Wire(ADDDiamond, this, kit::Tap::Free, [this] {
        FreshDiamond();
        EventManager::Broadcast(E::OpenStore);
        PlayClik();
    });
    kit::Wire(ADDTiLi, this, kit::Tap::Free, [this] {
        AddTiLi();
        PlayClik();
    });
    kit::Wire(parShop, this, kit::Tap::Free, [this] {
        // ShowParRed must be read before ParShopPanel runs, because HubBase's ParShopPanel clears
        // it; in the other order the badge would stay on.
        if (GameMananger* gm = GM(); gm && gm->ShowParRed)
            if (eng::GameObject* badge = ParShopRed.get()) badge->SetActive(false);
        ParShopPanel();
        PlayClik();
    });
    kit::Wire(btnStore, this, kit::Tap::Free, [this] {
        EventManager::Broadcast(E::OpenStore);
        PlayClik();
    });
    kit::Wire(_storeBox, this, kit::Tap::Guarded, [this] { OpenStoreBox(); });
    if (eng::GameObject* start = SlierButton.get())
        UiDraEvent::Get(start)->OnUiClik += [this](eng::GameObject*, float) { StartBattle(); };
    kit::Wire(cutboxBg, this, kit::Tap::Free, [this] {
        kit::Click();
        CutBox(nullptr);
    });

    EventManager::AddEvent(E::FreshMainGold, this, [this] { FreshGold(); });
    EventManager::AddEvent(E::FreshMainDiamond, this, [this] { FreshDiamond(); });
    EventManager::AddEvent(E::TiLiCallBack, this, [this] { TiLiADCallBack(); });
    // The wheel posts this key with no argument: the badge is worked out again from the save.
    EventManager::AddEvent(E::PrizeRed, this, [this] { SetZhuanPanRed(); });
    EventManager::AddEvent<bool>(E::GoldAndDiamond, this, [this](bool b) { AddGoldAndDiamond(b); });
    EventManager::AddEvent(E::FreshStoreRed, this, [this] { SetStoreRed(); });
    EventManager::AddEvent(E::XuSetStoreRed, this, [this] { XuSetStoreRed(); });
    EventManager::AddEvent(E::NextNov, this, [this] { NextNov(); });
    EventManager::AddEvent(E::SetNovWeaponItemShowPOS, this, [this] { SetNovWeaponItemShowPOS(); });
    EventManager::AddEvent(E::ResetStoreBoxShow, this, [this] { ResetStoreBoxShow(); });
    // UiMainShowBox and UnfoldBox are answered by the chest-slot row, which holds the slots.
    AddTabEvents();
    AddGunEvents();
}

void UiMainPanel_Copy::RemoveEeve() {
    // Keys are removed by name alone, without saying whose listener is meant. The list also covers
    // keys that AddEeve does not add itself, such as the chest row's UiMainShowBox and UnfoldBox.
    // A key newly added in AddEeve needs its entry here as well.
    for (E key : {E::FreshMainGold, E::FreshMainDiamond, E::TiLiCallBack, E::PrizeRed, E::BuyGuns,
                  E::ShowGetPar_Equip, E::ShowGetPar_Gun, E::UiMainShowBox, E::GoldAndDiamond, E::ResetWeapon,
                  E::UnfoldBox, E::CutTooggle, E::FreshStoreRed, E::XuSetStoreRed, E::NextNov,
                  E::SetNovWeaponItemShowPOS, E::ResetStoreBoxShow})
        EventManager::Removemag(key);
    // The instance is checked for null here, so the hub can also be taken down when there is no
    // panel manager.
    if (UiMananger* m = UiMananger::_instance()) m->RemovePanel(UIType, this);
    EventManager::Removemag(E::OpenStore);
    if (GameMananger* gm = GM()) gm->SynBoxData();
}
