/*
 * Runs a prize wheel with a limited number of spins and a timed lock that a video can lift.
 * RotateWheel spends a spin, RotatePanel draws the slot into ran, and GrantPrize pays it at once;
 * the turning that follows is only for show. When the wheel stops, ShowReward presents the prize
 * and then frees the panel again. FreshUI derives the lock, the buttons and the counters from the
 * save, and LockWheel starts or stops the countdown to match.
 */
#include "game/economy/UIPrizePanel.h"

#include <cmath>

#include "game/core/DailyRules.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateHelp.h"
#include "game/core/PanelKit.h"
#include "game/core/RewardGrant.h"
#include "game/core/SaveManangr.h"
#include "game/core/services/CoreServices.h"
#include "game/core/services/HubLinks.h"

EW_COMPONENT(UIPrizePanel);

namespace {
using kit::SetText;
}  // namespace

void UIPrizePanel::Fields(eng::FieldList<UIPrizePanel>& f) {
    f.Add("Pan", &UIPrizePanel::Pan)
        .Add("_free_button", &UIPrizePanel::_free_button)
        .Add("btn_AdVideo", &UIPrizePanel::btn_AdVideo)
        .Add("btn_Close", &UIPrizePanel::btn_Close)
        .Add("LockBG", &UIPrizePanel::LockBG)
        .Add("LockIcon", &UIPrizePanel::LockIcon)
        .Add("ResetTime", &UIPrizePanel::ResetTime)
        .Add("txt_LeftTicket", &UIPrizePanel::txt_LeftTicket)
        .Add("txt_UnlockTime", &UIPrizePanel::txt_UnlockTime)
        .Add("txt_Money", &UIPrizePanel::txt_Money)
        .Add("txt_Diamond", &UIPrizePanel::txt_Diamond);
}

::PlayerInfo* UIPrizePanel::Save() const {
    ::SaveManangr* s = ::SaveManangr::Get();
    return s ? &s->PlayerInfo() : nullptr;
}

void UIPrizePanel::OnCreate() {
    UIType = ClassEnum::UIType::UIPrizePanel;
    // Must be loaded before InfoComponent, which builds the slots from these rows.
    prizeDatas = Data::PrizeData();
    kit::Wire(btn_Close, this, kit::Tap::Free, [this] { ClosePanel(); });
    kit::Wire(btn_AdVideo, this, kit::Tap::Guarded, [this] { OnAdClick(); });
    kit::Wire(_free_button, this, kit::Tap::Guarded, [this] { RotateWheel(); });
    EventManager::AddEvent<>(UIButtonEvent::PrizeAward, this, [this] { UnlockWheelCallBack(); });
    InfoComponent();
}

// Undoes what OnCreate registered, because the event's callback holds this panel.
void UIPrizePanel::OnDestroy() {
    UiBasic::OnDestroy();
    EventManager::Removemag(UIButtonEvent::PrizeAward);
    StopRoutine("CountDown");
}

void UIPrizePanel::InfoComponent() {
    ro.clear();
    eng::GameObject* pan = Pan.get();
    for (int i = 0; i < kSlots && i < static_cast<int>(prizeDatas.size()); ++i) {
        const ::PrizeData& row = prizeDatas[static_cast<size_t>(i)];
        // Added before the check for a wheel object, so the list keeps one entry per table row and
        // a drawn index still names the right prize when a slot has nothing to show.
        ro.push_back(row.Ro);
        if (!pan || i >= pan->transform().childCount()) continue;
        eng::GameObject* slot = pan->transform().GetChild(i)->gameObject();
        kit::SetText(slot, "Money", std::to_string(row.Num));
        kit::Show(slot, "Money", row.Type != "Ticket");
    }
}

void UIPrizePanel::Active() {
    UiBasic::Active();
    FreshUI();
}

void UIPrizePanel::FreshUI() {
    ::PlayerInfo* p = Save();
    if (!p) return;
    const std::time_t now = DateText::Now();
    _isLock = false;
    // Moments "after now" (a clock set back) are written back as now.
    p->FreePrizeTime = DailyRules::MarkNotAfter(p->FreePrizeTime, now);
    p->FrizeData.LockedDate = DailyRules::MarkNotAfter(p->FrizeData.LockedDate, now);
    // A renewed day leaves the wheel open whatever the lock says, since WheelLocked is then not
    // asked at all.
    const bool locked = !DailyRules::RenewWheelDay(p->FrizeData, p->FreePrizeTime, now) &&
                        DailyRules::WheelLocked(p->FrizeData, now);
    if (eng::Button* b = _free_button.get()) b->interactable = p->FrizeData.LeftSpinTime > 0;
    LockWheel(locked);
    SetText(txt_LeftTicket, "X" + std::to_string(p->FrizeData.LeftSpinTime));
    SetText(txt_Money, GameStateHelp::INTToK(p->gold));
    SetText(txt_Diamond, GameStateHelp::INTToK(p->diamond));
}

void UIPrizePanel::LockWheel(bool locked) {
    // These four belong to the locked state and the spin button to the open one, so the player
    // sees either the unlock offer or the spin.
    for (eng::GameObject* o : {ResetTime.get(), kit::Of(btn_AdVideo), LockBG.get(), LockIcon.get()})
        kit::Show(o, locked);
    kit::Show(kit::Of(_free_button), !locked);
    _isLock = locked;
    if (locked)
        StartRoutine("CountDown", CountDown());
    else
        StopRoutine("CountDown");
}

eng::Routine UIPrizePanel::CountDown() {
    for (;;) {
        ::PlayerInfo* p = Save();
        const long long left = p ? DailyRules::WheelUnlockIn(p->FrizeData, DateText::Now()) : 0;
        if (left <= 0) {
            // FreshUI can stop or restart this same routine through LockWheel, so the routine
            // returns straight after it and touches nothing more. Without a save, the time left
            // counts as 0 and the loop ends too.
            FreshUI();
            co_return;
        }
        SetText(txt_UnlockTime, DailyRules::MinSec(left));
        co_await eng::Wait::Seconds(1);
    }
}

int UIPrizePanel::GetIndex() {
    return DailyRules::DrawInclusive(ro, GameRandom());
}

void UIPrizePanel::RotateWheel() {
    ::PlayerInfo* p = Save();
    // The button is hidden while locked and disabled without spins; a tap that
    // arrives anyway (or a second one mid-spin) spends nothing.
    if (!CanRotate || !p || _isLock || p->FrizeData.LeftSpinTime <= 0) return;
    CoreServices::Attribution().TrackAttributionEvent(
        AttributionEventType::RotatePrize, {{"id", Data::GetEventDes(AttributionEventType::RotatePrize)}});
    const std::time_t now = DateText::Now();
    ClassEnum::FrizeData& w = p->FrizeData;
    w.TodaySpinTime += 1;
    // Tested after the count is raised; before it, a count of 0 would lock the wheel on the day's
    // first spin. The lock shows only at the next FreshUI, and until then CanRotate blocks further
    // spins.
    if (w.TodaySpinTime % DailyRules::kWheelLockEvery == 0) w.LockedDate = DateText::Format(now);
    w.LeftSpinTime -= 1;
    p->FreePrizeTime = DateText::Format(now);
    EventManager::Broadcast(UIButtonEvent::PrizeRed);
    // Has to run before GrantPrize, which pays the slot this call stores in ran.
    RotatePanel();
    GrantPrize();
}

UIPrizePanel::Prize UIPrizePanel::PrizeOf(int slot) const {
    using ClassEnum::eRewardType;
    // Callers must check valid before using the result, as an index outside the table gives an
    // empty prize.
    if (slot < 0 || slot >= static_cast<int>(prizeDatas.size())) return {};
    const ::PrizeData& row = prizeDatas[static_cast<size_t>(slot)];
    const bool ticket = row.Type == "Ticket";
    const eRewardType kind = ticket ? eRewardType::DiamondTicket
                                    : (row.Type == "Diamond" ? eRewardType::Diamond : eRewardType::Gold);
    // Tickets are the one kind that cannot be doubled.
    return {kind, row.Num, !ticket, true};
}

void UIPrizePanel::GrantPrize() {
    // The prize is the spin's: granted and saved with the spin spent, so a quit
    // while the wheel turns or the pop-up shows loses neither.
    const Prize prize = PrizeOf(ran);
    ::PlayerInfo* p = Save();
    // TurnTime counts only spins whose prize was really granted, while the save below happens
    // either way because the spin is already spent.
    if (p && prize.valid && RewardGrant::Amount(*p, prize.kind, prize.count)) p->TurnTime += 1;
    SaveManangr::SaveSoon();
}

float UIPrizePanel::angle() const {
    eng::GameObject* pan = Pan.get();
    if (!pan) return 0;
    // fmod keeps the sign, so -30 stays -30 and becomes 330 below, while 730 gives 10. The result
    // runs from 0 up to, but not including, 360.
    const float z = std::fmod(pan->transform().localEulerAngles().z, 360.0f);
    return z < 0 ? z + 360 : z;
}

void UIPrizePanel::RotatePanel() {
    IsRotating = true;
    CanRotate = false;
    if (eng::GameObject* pan = Pan.get()) {
        pan->transform().SetLocalEulerAngles(eng::Vec3(0));
        for (int i = 0; i < pan->transform().childCount(); ++i)
            pan->transform().GetChild(i)->SetLocalEulerAngles(eng::Vec3(0));
    }
    ran = GetIndex();
    // Each slot covers 60 degrees, and 5 are kept free at both edges so the stop never looks
    // undecided. Slot 2 stops between 125 and 175.
    const float a = GameRandom().Range(60.0f * ran + 5, 60.0f * ran + 55);
    totalEuler = a + 360;
    StartRoutine("Turn", waitToRotate());
}

eng::Routine UIPrizePanel::waitToRotate() {
    kit::Play(DBMusic::Wheel);
    // Each frame sets the whole turn so far, so the stop angle does not drift.
    double turned = 0;
    auto setTurn = [this](double deg) {
        eng::GameObject* pan = Pan.get();
        if (!pan) return;
        const float z = static_cast<float>(std::fmod(deg, 360.0));
        pan->transform().SetLocalEulerAngles(eng::Vec3(0, 0, z));
        // The slots ride round the wheel but keep their faces upright.
        for (int i = 0; i < pan->transform().childCount(); ++i)
            pan->transform().GetChild(i)->SetLocalEulerAngles(eng::Vec3(0, 0, -z));
    };
    // The wheel ends at the angle drawn for the slot only if this fast part makes whole turns, so
    // its frame count and step must be changed together.
    for (int i = 0; i < kFastFrames; ++i) {
        co_await eng::Wait::NextFrame();
        turned += kFastStep;
        setTurn(turned);
    }
    // Slowing down: the steps fall evenly to zero and add up to the stop turn.
    const double s0 = totalEuler * 2.0 / 80.0, d = s0 / kSlowFrames;
    // The steps add up to s0 * (kSlowFrames + 1) / 2, which equals totalEuler when there are 79
    // frames. A change to the frame count therefore needs a matching change to the 80 used for s0.
    for (int i = 0; i < kSlowFrames; ++i) {
        co_await eng::Wait::NextFrame();
        turned += s0 - d * i;
        setTurn(turned);
    }
    ShowReward();
}

void UIPrizePanel::ShowReward() {
    const Prize prize = PrizeOf(ran);
    // The only place that lets the wheel spin and the panel close again, so every way out of
    // ShowReward must lead to it.
    auto done = [this] {
        IsRotating = false;
        CanRotate = true;
        FreshUI();
    };
    if (!prize.valid) return done();
    // When the pop-up takes the offer, it is handed done to call; when it refuses, done runs here,
    // or the panel would stay blocked.
    if (!IRewardPopup::OfferGranted(prize.kind, prize.count, prize.canDouble, done)) done();
}

void UIPrizePanel::OnAdClick() {
    PlayClik();
    if (!_isLock) return;
    unlock_.Ask();
}

void UIPrizePanel::UnlockWheelCallBack() {
    // The event alone unlocks nothing; the offer has to confirm a pay-out first.
    if (!unlock_.TakePayOut()) return;
    // The paid unlock is kept in the save, so a refresh within the hour does
    // not lock the wheel again.
    if (::PlayerInfo* p = Save()) p->FrizeData.LockedDate = "";
    SaveManangr::SaveSoon();
    LockWheel(false);
}

void UIPrizePanel::ClosePanel() {
    // Closing is refused from the start of a spin until done has run, so the turn and its reward
    // pop-up are not cut short.
    if (IsRotating) return;
    EventManager::Broadcast(UIButtonEvent::FreshMainRed);
    Close();
    PlayClik();
}
