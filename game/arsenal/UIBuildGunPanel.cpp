/*
 * Runs a gun build that spans days, with its state in the save: SelectedPrize, BuildStep and
 * NextSetpDate decide which of the five views FreshUI shows. OnOKClick takes a gun from PrizePool
 * and starts the preparing step, OnToBuildClick starts the building step, and OnGetClick pays out
 * and clears the state. While a step runs, CountDown updates the time left each second and calls
 * FreshUI when it ends. The save carries the progress, so closing the panel does not stop a build.
 */
#include "game/arsenal/UIBuildGunPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/DailyRules.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/PanelKit.h"
#include "game/core/ResourceMananger.h"
#include "game/core/RewardGrant.h"
#include "game/core/SaveManangr.h"
#include "game/core/services/HubLinks.h"

EW_COMPONENT(UIBuildGunPanel);

namespace {
// The values of BuildStep during a build; OnGetClick writes -1 when the build is over.
constexpr int kPreparing = 1, kBuilding = 2;
constexpr float kEffectSeconds = 1.3f;

std::string GunIcon(const GunData& row) {
    return ResourceMananger::GetWeaponIconSprite(row.gunType);
}
}  // namespace

void UIBuildGunPanel::Fields(eng::FieldList<UIBuildGunPanel>& f) {
    f.Add("Particle_Blue", &UIBuildGunPanel::Particle_Blue)
        .Add("Particle_Yellow", &UIBuildGunPanel::Particle_Yellow)
        .Add("Go_DaySelect", &UIBuildGunPanel::Go_DaySelect)
        .Add("Go_Prepare", &UIBuildGunPanel::Go_Prepare)
        .Add("Go_ToBuild", &UIBuildGunPanel::Go_ToBuild)
        .Add("Go_Building", &UIBuildGunPanel::Go_Building)
        .Add("Go_GetGun", &UIBuildGunPanel::Go_GetGun)
        .Add("GunListRoot", &UIBuildGunPanel::GunListRoot)
        .Add("GunQualityBG", &UIBuildGunPanel::GunQualityBG)
        .Add("SelectBG", &UIBuildGunPanel::SelectBG)
        .Add("Btn_Refresh", &UIBuildGunPanel::Btn_Refresh)
        .Add("Btn_SetPrize", &UIBuildGunPanel::Btn_SetPrize)
        .Add("Btn_Build", &UIBuildGunPanel::Btn_Build)
        .Add("Btn_GetPrize", &UIBuildGunPanel::Btn_GetPrize)
        .Add("Btn_Close", &UIBuildGunPanel::Btn_Close)
        .Add("Weight1", &UIBuildGunPanel::Weight1)
        .Add("Weight2", &UIBuildGunPanel::Weight2)
        .Add("Weight3", &UIBuildGunPanel::Weight3)
        .Add("Weight4", &UIBuildGunPanel::Weight4);
}

::PlayerInfo* UIBuildGunPanel::Save() const {
    ::SaveManangr* s = ::SaveManangr::Get();
    // Null without a save manager, so callers check the pointer before they use it.
    return s ? &s->PlayerInfo() : nullptr;
}

void UIBuildGunPanel::OnCreate() {
    UIType = ClassEnum::UIType::UIBuildGunPanel;
    pool_.FillFromTable();
    // Set before the listeners below exist, so no roll from this panel runs without its weights.
    pool_.weights = {Weight1, Weight2, Weight3, Weight4};
    kit::Wire(Btn_Refresh, this, kit::Tap::Guarded, [this] { OnFreshClick(); });
    kit::Wire(Btn_SetPrize, this, kit::Tap::Guarded, [this] { OnOKClick(); });
    kit::Wire(Btn_Build, this, kit::Tap::Guarded, [this] { OnToBuildClick(); });
    kit::Wire(Btn_GetPrize, this, kit::Tap::Guarded, [this] { OnGetClick(); });
    kit::Wire(Btn_Close, this, kit::Tap::Free, [this] { OnCloseClick(); });
    if (eng::GameObject* root = GunListRoot.get()) {
        for (int i = 0; i < root->transform().childCount(); ++i) {
            auto* tog = root->transform().GetChild(i)->gameObject()->GetComponent<eng::Toggle>();
            if (!tog) continue;
            // The child index doubles as the index into PrizePool. A child without a toggle is
            // skipped but still counted, which keeps the two aligned.
            tog->onValueChanged.AddListener(this, [this, tog, i](bool on) { OnToggleChange(tog, on, i); });
            tog->SetIsOn(false);
        }
    }
    // Kept for the panel's life, so the pay-out reaches it while it is hidden.
    EventManager::AddEvent<bool>(UIButtonEvent::FreshPrizePool, this, [this](bool fresh) {
        // The event alone rerolls nothing: TakePayOut must also agree.
        if (reroll_.TakePayOut()) FreshCallBack(fresh);
    });
}

void UIBuildGunPanel::OnDestroy() {
    UiBasic::OnDestroy();
    EventManager::Removemag(UIButtonEvent::FreshPrizePool);
}

void UIBuildGunPanel::Active() {
    UiBasic::Active();
    // A step may have ended while the panel was hidden, so the view is chosen anew at each
    // opening.
    FreshUI();
}

void UIBuildGunPanel::ShowOnly(eng::GameObject* view) {
    for (eng::GameObject* v :
         {Go_DaySelect.get(), Go_Prepare.get(), Go_ToBuild.get(), Go_Building.get(), Go_GetGun.get()})
        kit::Show(v, v == view);
}

void UIBuildGunPanel::DrawChoice() {
    ShowOnly(Go_DaySelect.get());
    ::PlayerInfo* p = Save();
    eng::GameObject* root = GunListRoot.get();
    if (!p || !root) return;
    for (int i = 0; i < root->transform().childCount(); ++i) {
        // Entries beyond the end of the pool keep what they showed before.
        if (i >= static_cast<int>(p->PrizePool.size())) break;
        eng::GameObject* entry = root->transform().GetChild(i)->gameObject();
        const ::GunData* row = Data::GetGunRow(p->PrizePool[i]);
        if (!row) continue;
        // Grades count from 1, so grade 1 takes GunQualityBG[0]. A grade outside the list keeps
        // the present background instead of reading past it.
        if (auto* bg = entry->GetComponent<eng::Image>();
            bg && row->Grade >= 1 && row->Grade <= static_cast<int>(GunQualityBG.size()))
            bg->sprite = GunQualityBG[row->Grade - 1];
        if (!SelectBG.empty()) kit::SetSprite(entry, "Quality", SelectBG[0]);
        kit::SetSprite(entry, "GunIcon", GunIcon(*row));
        kit::SetText(entry, "Name", row->HeroesName);
    }
}

void UIBuildGunPanel::DrawPrize(eng::GameObject* view, int prize) {
    const ::GunData* row = Data::GetGunRow(prize);
    if (!row) return;
    // A build effect cut short by closing the panel left its icon hidden.
    kit::Show(view, "GunIcon", true);
    kit::SetSprite(view, "GunIcon", GunIcon(*row));
    kit::SetText(view, "GunName", row->HeroesName);
}

std::time_t UIBuildGunPanel::StepEnd(::PlayerInfo& p, std::time_t now) {
    // A step never ends later than the next 04:00: a date beyond it (a clock
    // set back) or one that does not read is brought back to it, so the build
    // neither finishes early nor waits for days.
    const std::time_t latest = DailyRules::NextFourOClock(now);
    // For example, on Monday at 10:00 the latest end is Tuesday 04:00. A saved Wednesday 04:00 is
    // rewritten to Tuesday 04:00, while a saved Monday 04:00 is kept and means the step is over.
    const auto end = DateText::Parse(p.NextSetpDate);
    if (end && *end <= latest) return *end;
    p.NextSetpDate = DateText::Format(latest);
    return latest;
}

void UIBuildGunPanel::FreshUI() {
    ::PlayerInfo* p = Save();
    if (!p) return;
    // -1 means that no gun is chosen, so the offer is shown whatever BuildStep and the date say.
    if (p->SelectedPrize == -1) {
        DrawChoice();
        return;
    }
    const std::time_t now = DateText::Now();
    const std::time_t end = StepEnd(*p, now);
    // The moment of the end itself counts as finished, as in CountDown. If the two tests differed
    // there, a countdown could end and find its step still running.
    const bool running = now < end;
    eng::GameObject* view = nullptr;
    if (p->BuildStep == kPreparing) view = running ? Go_Prepare.get() : Go_ToBuild.get();
    if (p->BuildStep == kBuilding) view = running ? Go_Building.get() : Go_GetGun.get();
    // A BuildStep that is neither value leaves the panel as it was.
    if (!view) return;
    ShowOnly(view);
    DrawPrize(view, p->SelectedPrize);
    // The older countdown stops before its target and text are replaced, so two never write to the
    // panel at once. It also stops when the step is already over.
    ClearCountDown();
    if (!running) return;
    _targetTime = end;
    _txtCountDown = kit::Get<eng::Text>(view, "CountDown/Left");
    // Written at once because CountDown waits a full second before its first update.
    if (eng::Text* t = _txtCountDown.get()) t->text = DailyRules::HourMinSec(end - now);
    StartRoutine("CountDown", CountDown());
    // Only StartStep sets the flag, so reopening the panel during a step does not replay the
    // effect.
    if (_willPlayEff)
        StartRoutine(PlayBuildEff(kit::Object(view, "GunIcon"),
                                  p->BuildStep == kPreparing ? Particle_Blue : Particle_Yellow));
}

eng::Routine UIBuildGunPanel::CountDown() {
    for (;;) {
        co_await eng::Wait::Seconds(1);
        // The time left comes from the clock at every tick rather than from counting seconds, so
        // late ticks add no drift.
        const std::time_t now = DateText::Now();
        if (now >= _targetTime) {
            FreshUI();
            co_return;
        }
        if (eng::Text* t = _txtCountDown.get()) t->text = DailyRules::HourMinSec(_targetTime - now);
    }
}

eng::Routine UIBuildGunPanel::PlayBuildEff(eng::Ref<eng::GameObject> icon,
                                           eng::Ref<eng::ParticleSystem> particle) {
    // Cleared before the wait, so a FreshUI during the effect does not start it a second time.
    _willPlayEff = false;
    if (eng::ParticleSystem* ps = particle.get()) ps->Play();
    kit::Play(DBMusic::BuildGun);
    kit::Show(icon.get(), false);
    co_await eng::Wait::Seconds(kEffectSeconds);
    kit::Show(icon.get(), true);
}

void UIBuildGunPanel::ClearCountDown() {
    StopRoutine("CountDown");
}

// Moving the mark from entry 2 to entry 3 raises both an off and an on event. The off clears the
// choice only if entry 2 is still the selected one, so when it comes after entry 3's on, the new
// choice survives.
void UIBuildGunPanel::OnToggleChange(eng::Toggle* tog, bool ison, int ID) {
    if (ison) {
        PlayClik();
        ::PlayerInfo* p = Save();
        if (p && ID < static_cast<int>(p->PrizePool.size())) {
            _currentSellectGun = p->PrizePool[ID];
            selectedEntry_ = ID;
        }
    } else if (ID == selectedEntry_) {
        // The marked entry tapped off: nothing is chosen, as nothing is marked.
        _currentSellectGun = -1;
        selectedEntry_ = -1;
    }
    kit::Show(tog->gameObject(), "Quality", ison);
}

void UIBuildGunPanel::StartStep(int step) {
    ::PlayerInfo* p = Save();
    if (!p) return;
    // The length depends on the time of the tap: a step started at 23:00 lasts five hours, one
    // started at 05:00 lasts 23. Date, step and flag must all be set before FreshUI, which reads
    // them.
    p->NextSetpDate = DateText::Format(DailyRules::NextFourOClock(DateText::Now()));
    p->BuildStep = step;
    _willPlayEff = true;
    FreshUI();
}

void UIBuildGunPanel::OnOKClick() {
    PlayClik();
    ::PlayerInfo* p = Save();
    // A second tap finds SelectedPrize already set, so it can neither change the gun nor restart
    // the step.
    if (_currentSellectGun == -1 || !p || p->SelectedPrize != -1) return;
    p->SelectedPrize = _currentSellectGun;
    StartStep(kPreparing);
}

void UIBuildGunPanel::OnToBuildClick() {
    PlayClik();
    ::PlayerInfo* p = Save();
    // Only from the ready-to-build view: a tap that arrives late cannot restart a step.
    if (!p || p->BuildStep != kPreparing || !Go_ToBuild.get() || !Go_ToBuild.get()->activeSelf()) return;
    StartStep(kBuilding);
}

void UIBuildGunPanel::OnGetClick() {
    ::PlayerInfo* p = Save();
    if (!p || p->BuildStep != kBuilding || DateText::Now() < StepEnd(*p, DateText::Now())) return;
    // Copied because SelectedPrize is cleared below, before the pop-up needs the id.
    const int prize = p->SelectedPrize;
    // A grant that fails leaves the build untouched, so the gun can still be claimed by another
    // tap.
    if (!RewardGrant::Gun(*p, prize)) return;
    // The gun, the end of the build and the new offer are saved together before the pop-up shows them.
    FreshCallBack(false);
    p->SelectedPrize = -1;
    p->BuildStep = -1;
    SaveManangr::Get()->ManualSave();
    // The pop-up's callback redraws the panel; when no pop-up takes the offer, the redraw happens
    // here instead.
    if (!IRewardPopup::OfferGranted(ClassEnum::eRewardType::Gun, prize, false, [this] { FreshUI(); }))
        FreshUI();
}

void UIBuildGunPanel::OnFreshClick() {
    PlayClik();
    // This only asks for the reroll; the pool changes when the FreshPrizePool event arrives.
    reroll_.Ask();
}

void UIBuildGunPanel::FreshCallBack(bool isFresh) {
    ::PlayerInfo* p = Save();
    if (!p) return;
    _currentSellectGun = -1;
    selectedEntry_ = -1;
    if (eng::GameObject* root = GunListRoot.get())
        if (auto* group = root->GetComponent<eng::ToggleGroup>()) {
            // A toggle group that forbids switching off holds on to one toggle, so this comes
            // before clearing them. Otherwise an entry could stay marked while nothing is chosen.
            group->allowSwitchOff = true;
            group->SetAllTogglesOff(true);
        }
    pool_.Roll(p->PrizePool, p->RefreshTime, GameRandom());
    // OnGetClick passes false because SelectedPrize is still set at that point; a redraw now would
    // show the finished build again.
    if (isFresh) FreshUI();
}

void UIBuildGunPanel::OnCloseClick() {
    // Only the display stops. The step's end is a saved date, and Active starts a new countdown if
    // time is left.
    ClearCountDown();
    PlayClik();
    Close();
    EventManager::Broadcast(UIButtonEvent::BuildGunRed);
}
