// The store page: life cycle, the regenerating limits and the gold offers.
// The chests are in UIStorePanelChests.cpp.
#include "game/economy/UIStorePanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "game/core/DailyRules.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/Saturating.h"
#include "game/core/SaveManangr.h"

EW_COMPONENT(UIStorePanel);

const eng::Color UIStorePanel::_GrayText{197 / 255.0f, 197 / 255.0f, 197 / 255.0f, 1};

// What one regenerating offer keeps and shows.
struct UIStorePanel::Limited {
    // Points into the player's save, so a write through any copy of this struct changes the stored
    // count. It counts uses spent, not uses left.
    int* used = nullptr;           // N
    std::string* mark = nullptr;   // L
    int period = 0, max = 0;       // P, M
    // This and the routine id point at panel members, so Refresh and a running CountDown share one
    // value although each holds its own Limited.
    long long* seconds = nullptr;  // S
    eng::RoutineId* routine = nullptr;
    eng::Button* button = nullptr;
    eng::Text* count = nullptr;  // uses left; null when the offer shows none
    eng::Text* countdown = nullptr;
    bool blankBeforeCount = false;
    bool hours = false;  // the countdown shows hours, minutes and seconds
};

void UIStorePanel::Fields(eng::FieldList<UIStorePanel>& f) {
    EW_FIELDS(f, UIStorePanel, btn_AdDiamonds, DiamondCount, text_AdDiamondTimes, text_AdDiamondCountDown,
              btn_AdBox, text_BoxCount, text_BoxCountDown, _ADBoxOpenCount_Text, image_SmallBox,
              btn_DiamondBox, ADBox, text_DiamondBoxPrice, _BoxTimeText, _Open3BoxShow, _Diamondtext,
              __DiamondtextCon, _diamondIocn, _dimaondBox, image_BigBox, btn_FreeDiamond, FreeDiamondCount,
              text_FreeDiamondCountDown, FreeDiamondRed, btn_AdGold, ADgold, text_AdGold, text_FreeGoldNum,
              _Goldtext, _GoldtextCon, btn_DiamondGold, text_DiamondGold, sprite_GrayBtn, sprite_BtnFree,
              FREE, redBg, Gratis, Ad);
}

// ---- life cycle ----

void UIStorePanel::OnCreate() {
    UIType = ClassEnum::UIType::UIStorePanel;
    // Cached once and dereferenced without a null check by the rest of the page, so it must be set
    // before OnEnable or OnUpdate runs.
    _playerInfo = &SaveManangr::Get()->PlayerInfo();
}

// Redraws the pity texts, limits, gold offers and legendary chest from the save, and starts again
// the shake that OnDisable killed.
void UIStorePanel::OnEnable() {
    ResetOpenBoxCunt();
    InfoComponent();
    BoxShade();
    SetBoxDiamond();
}

void UIStorePanel::OnStart() {
    // Wiring belongs here and not in OnEnable, which runs at every activation and would register
    // the handlers again.
    Info();
}

void UIStorePanel::OnUpdate() {
    // Polls only while the free legendary chest is used up. CheckNewDay clears the flag on a new
    // day, which also ends the polling until the next free opening.
    if (_playerInfo->HaveOpenBigBox) CheckNewDay(DateText::Now());
}

void UIStorePanel::OnDisable() {
    if (eng::Tween* t = Tween2.get()) t->Kill();
    StopCountDowns();
}

void UIStorePanel::OnAppFocus(bool focused) {
    // Uses that came back while the game was away are counted at once.
    if (focused && gameObject()->activeInHierarchy()) InfoComponent();
}

void UIStorePanel::Info() {
    AddEeve();
}

void UIStorePanel::InfoComponent() {
    SetAdDiamondTime();
    SetSmallBoxTime();
    SetFreeDiamondTime();
    SetOthers();
}

void UIStorePanel::AddEeve() {
    // Each click first waits for the click lock that the bounce sets.
    auto wire = [this](const eng::Ref<eng::Button>& b, void (UIStorePanel::*click)()) {
        kit::Wire(b, this, kit::Tap::Guarded, [this, click] {
            // Without a game manager there is no lock to read, and the click is dropped.
            GameMananger* gm = kit::GM();
            if (gm && gm->CanClick) (this->*click)();
        });
    };
    wire(btn_AdDiamonds, &UIStorePanel::GetAdDiamondClick);
    wire(btn_AdBox, &UIStorePanel::GetSmallBoxClick);
    wire(btn_DiamondBox, &UIStorePanel::GetBigBoxClick);
    wire(btn_FreeDiamond, &UIStorePanel::GetFreeDiamondClick);
    wire(btn_AdGold, &UIStorePanel::GetAdGoldClick);
    wire(btn_DiamondGold, &UIStorePanel::GetDiamondGoldClick);
    // A video offer is paid in two steps: the click only asks for the video, and this event pays
    // once TakePayOut agrees. An event that arrives without a due pay-out therefore gives nothing.
    EventManager::AddEvent(UIButtonEvent::Store_AdDaimond, this, [this] {
        if (adDiamond_.TakePayOut()) GetAdDiamond();
    });
    EventManager::AddEvent(UIButtonEvent::Store_AdBox, this, [this] {
        if (adBox_.TakePayOut()) GetAdBox();
    });
    EventManager::AddEvent(UIButtonEvent::Store_AdGold, this, [this] {
        if (adGold_.TakePayOut()) GetAdGold();
    });
}

void UIStorePanel::RemoveEeve() {
    UiBasic::RemoveEeve();
    // Counterpart of the three AddEvent calls in AddEeve; an event added there needs its removal
    // here.
    EventManager::Removemag(UIButtonEvent::Store_AdDaimond);
    EventManager::Removemag(UIButtonEvent::Store_AdBox);
    EventManager::Removemag(UIButtonEvent::Store_AdGold);
}

void UIStorePanel::ClosePanel() {
    PlayClik();
    Close();
    StopAllRoutines();
    // Still needed after StopAllRoutines, because it also zeroes the stored ids; otherwise a later
    // Refresh would take the ended countdowns for running ones.
    StopCountDowns();
    EventManager::Broadcast(UIButtonEvent::FreshStoreRed);
}

// ---- regenerating limits ----

std::time_t UIStorePanel::MarkOf(const std::string& text) {
    // A mark that does not read counts as the new save's mark, long ago.
    if (auto t = DateText::Parse(text)) return *t;
    return DateText::LocalMidnight(2019, 10, 10);
}

// Gathers the save fields, constants and widgets of one offer, so that Refresh, CountDown and
// CountUse can treat all three alike. A new offer needs its own entry here.
UIStorePanel::Limited UIStorePanel::Of(Offer o) {
    ::PlayerInfo& p = *_playerInfo;
    switch (o) {
        case Offer::AdDiamond:
            return {&p.AdDiamondNum,
                    &p.LastAdDiamondTime,
                    _diamondAddInternal,
                    _maxTimes,
                    &_SecToAddTime,
                    &_AdDiamondCountDown,
                    btn_AdDiamonds.get(),
                    text_AdDiamondTimes.get(),
                    text_AdDiamondCountDown.get(),
                    true,
                    false};
        case Offer::AdBox:
            return {&p.AdSmallBoxNum,
                    &p.LastSmallBox,
                    _boxAddInternal,
                    _maxCount,
                    &_SecToAddCount,
                    &_AdBoxCounDown,
                    btn_AdBox.get(),
                    text_BoxCount.get(),
                    text_BoxCountDown.get(),
                    false,
                    false};
        case Offer::FreeDiamond:
            // Leaves the switch for the return below, so the function ends in a return whatever
            // the value.
            break;
    }
    return {&p.FreeDiamondNum,
            &p.LastFreeDiamond,
            _freeDiamondInternal,
            _maxFreeDiamond,
            &_SecToFreeDiamond,
            &_FreeDiamondCountDown,
            btn_FreeDiamond.get(),
            nullptr,
            text_FreeDiamondCountDown.get(),
            false,
            true};
}

void UIStorePanel::SetAdDiamondTime() {
    kit::SetText(DiamondCount, std::to_string(_diamondCount));
    Refresh(Offer::AdDiamond);
}

void UIStorePanel::SetSmallBoxTime() {
    Refresh(Offer::AdBox);
}

void UIStorePanel::SetFreeDiamondTime() {
    kit::SetText(FreeDiamondCount, "x" + std::to_string(_freeDiamondCount));
    Refresh(Offer::FreeDiamond);
}

namespace {
void SetHeight(eng::Button* b, float h) {
    if (!b) return;
    b->transform().EnsureRect().sizeDelta.y = h;
}
void ShowText(eng::Text* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
void Write(eng::Text* t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

// Brings one offer up to date in the save, then draws it in one of two states. With uses spent it
// shows what is left and runs a countdown to the next one; with none spent it shows the full offer
// and no countdown. For ad diamonds with 2 of 6 uses spent the text is " 4/6".
void UIStorePanel::Refresh(Offer o) {
    const Limited l = Of(o);
    const bool free = o == Offer::FreeDiamond;
    const std::time_t now = DateText::Now();
    // The shared rule: a clock set back gives nothing back and restarts the wait.
    const DailyRules::Limit r = DailyRules::RefreshLimit(*l.used, MarkOf(*l.mark), l.period, l.max, now);
    // Must run before the count is overwritten, since it tests the old one: when the last spent
    // use has just come back, the mark is still saved. With nothing spent before or after, the
    // saved mark stays untouched.
    if (r.used > 0 || *l.used > 0) *l.mark = DateText::Format(r.mark);
    *l.used = r.used;
    if (r.used > 0) {
        // Greyed means no use is left. The free diamonds have a maximum of 1, so for them this
        // branch is always the greyed one, with the red dot off and the lower button.
        const bool greyed = r.used >= l.max;
        SetBtnState(greyed, l.button, sprite_BtnFree);
        if (free) {
            kit::Show(FreeDiamondRed, !greyed);
            SetHeight(l.button, greyed ? kGreyFreeDiamondHeight : kNormalFreeDiamondHeight);
        }
        // Undoes the hiding below, which the free diamonds use when their claim is ready.
        ShowText(l.countdown, true);
        Write(l.count,
              (l.blankBeforeCount ? " " : "") + std::to_string(l.max - r.used) + "/" + std::to_string(l.max));
        *l.seconds = r.secondsToNext;
        Write(l.countdown,
              l.hours ? DailyRules::ParenHourMinSec(*l.seconds) : DailyRules::ParenMinSec(*l.seconds));
        // A countdown may still be running, for example when focus returns. Two of them would both
        // lower the same seconds value, and the time would run twice as fast.
        if (*l.routine != 0) StopRoutine(*l.routine);
        *l.routine = StartRoutine(CountDown(o));
        return;
    }
    if (free) {
        // The free diamonds hide the countdown object itself, while the video offers keep theirs
        // active and blank its text.
        ShowText(l.countdown, false);
        SetHeight(l.button, kNormalFreeDiamondHeight);
        kit::Show(FreeDiamondRed, true);
    } else {
        Write(l.count, std::to_string(l.max) + "/" + std::to_string(l.max));
        Write(l.countdown, "");
    }
    SetBtnState(false, l.button, sprite_BtnFree);
}

// Lowers the shared seconds once a second and redraws them, then hands over to Refresh, which
// works out from the clock what has really come back.
eng::Routine UIStorePanel::CountDown(Offer o) {
    const Limited l = Of(o);
    // Real seconds: the countdown keeps going while a video holds the game still.
    while (*l.seconds > 0) {
        co_await eng::Wait::RealSeconds(1);
        *l.seconds -= 1;
        Write(l.countdown,
              l.hours ? DailyRules::ParenHourMinSec(*l.seconds) : DailyRules::ParenMinSec(*l.seconds));
    }
    *l.routine = 0;
    // The id is cleared first, so Refresh does not try to stop the very routine that is calling
    // it. If uses are still spent, Refresh starts the next countdown.
    Refresh(o);
}

// Zero stands for "no countdown running", which is what Refresh tests. The seconds are left as
// they are, because Refresh computes them anew before it starts another countdown.
void UIStorePanel::StopCountDowns() {
    for (eng::RoutineId* id : {&_AdDiamondCountDown, &_AdBoxCounDown, &_FreeDiamondCountDown}) {
        if (*id != 0) StopRoutine(*id);
        *id = 0;
    }
}

// Records one use in the save and draws nothing, so callers follow it with the offer's own
// Set...Time method to update the button and countdown.
void UIStorePanel::CountUse(Offer o) {
    const Limited l = Of(o);
    const DailyRules::Limit u = DailyRules::UseLimit(*l.used, MarkOf(*l.mark), DateText::Now());
    *l.used = u.used;
    *l.mark = DateText::Format(u.mark);
}

void UIStorePanel::SetBtnState(bool greyed, eng::Button* button, const std::string& normal) {
    if (!button) return;
    // Tints the graphics found under the button, labels and icons included; the sprite swap below
    // touches only the button's own image.
    for (eng::Graphic* g : button->gameObject()->GetComponentsInChildren<eng::Graphic>())
        g->color = greyed ? _GrayText : eng::Color{1, 1, 1, 1};
    if (auto* own = button->gameObject()->GetComponent<eng::Image>())
        own->sprite = greyed ? sprite_GrayBtn : normal;
}

void UIStorePanel::Bounce(const eng::Ref<eng::Button>& pressed) {
    PlayClik();
    GameMananger* gm = kit::GM();
    if (gm && pressed) gm->ItemDoScale(pressed->gameObject());
}

// ---- ad and free diamonds ----

void UIStorePanel::GetAdDiamondClick() {
    // Greying changes only the look of the button, so this check is what turns away a click when
    // all uses are spent.
    if (_playerInfo->AdDiamondNum >= _maxTimes) return;
    Bounce(btn_AdDiamonds);
    adDiamond_.Ask();
}

void UIStorePanel::GetAdDiamond() {
    if (GameMananger* gm = kit::GM()) gm->AddDiamond(_diamondCount);
    // Counted before the redraw, because SetAdDiamondTime reads the new count to grey the button
    // and start the countdown.
    CountUse(Offer::AdDiamond);
    SetAdDiamondTime();
}

void UIStorePanel::GetFreeDiamondClick() {
    if (_playerInfo->FreeDiamondNum >= _maxFreeDiamond) return;
    Bounce(btn_FreeDiamond);
    // No video is involved: the click itself pays, counts the use and redraws.
    if (GameMananger* gm = kit::GM()) gm->AddDiamond(_freeDiamondCount);
    CountUse(Offer::FreeDiamond);
    SetFreeDiamondTime();
}

// ---- gold ----

void UIStorePanel::SetOthers() {
    ::PlayerInfo& p = *_playerInfo;
    // Claims 0 and 1 are free; from a count of 2 on, the button shows the video picture and
    // GetAdGoldClick asks for a video.
    const bool free = p.FreeGoldTime < _maxFreeGoldNum;
    if (eng::Image* img = ADgold.get()) {
        img->sprite = free ? Gratis : Ad;
        img->SetMaterialFloat("_OpenLine", free ? 1.0f : 0.0f);
    }
    kit::Show(_Goldtext, free);
    kit::Show(_GoldtextCon, !free);
    if (free) kit::SetText(text_FreeGoldNum, std::to_string(_maxFreeGoldNum - p.FreeGoldTime));
    // The gold grows by 100 with each purchase: after two purchases the next gives 300 + 100 * 2 =
    // 500. Saturating arithmetic keeps a huge count from overflowing. GetDiamondGoldClick repeats
    // this formula, so change both together.
    const int forDiamonds =
        SaturatingAdd(_basicDiamondGold, SaturatingMul(_incraceDiamondGold, p.DiamondGoldTime));
    kit::SetText(text_DiamondGold, "x" + std::to_string(forDiamonds));
    kit::SetText(text_AdGold,
                 std::to_string(SaturatingAdd(_basicAdGold, SaturatingMul(_incraseAdGold, p.AdGoldTime))));
}

void UIStorePanel::GetAdGoldClick() {
    Bounce(btn_AdGold);
    if (_playerInfo->FreeGoldTime < _maxFreeGoldNum) {
        // A free claim goes straight to the pay-out that the video event would otherwise trigger.
        GetAdGold();
        return;
    }
    adGold_.Ask();
}

void UIStorePanel::GetAdGold() {
    ::PlayerInfo& p = *_playerInfo;
    // Free and video claims both raise this count and AdGoldTime. With both at zero, the two free
    // claims give 600 and 700, and the first video gives 800.
    p.FreeGoldTime = SaturatingAdd(p.FreeGoldTime, 1);
    const int gold = SaturatingAdd(_basicAdGold, SaturatingMul(_incraseAdGold, p.AdGoldTime));
    if (GameMananger* gm = kit::GM()) gm->AddGold(gold, 0);
    // Raised only after the amount is worked out, so the player gets the number the button showed;
    // SetOthers then shows the next one.
    p.AdGoldTime = SaturatingAdd(p.AdGoldTime, 1);
    SetOthers();
}

void UIStorePanel::GetDiamondGoldClick() {
    ::PlayerInfo& p = *_playerInfo;
    // Exactly 30 diamonds are enough. The price stays fixed while the gold it buys grows.
    if (p.diamond < _diamondGoldPrice) {
        kit::Tip(STR::TiP_DiamondNotEnough);
        return;
    }
    Bounce(btn_DiamondGold);
    GameMananger* gm = kit::GM();
    // Leaves before anything is charged or counted, so a purchase that cannot be paid out does not
    // raise the next amount.
    if (!gm) return;
    gm->AddDiamond(-_diamondGoldPrice);
    gm->AddGold(SaturatingAdd(_basicDiamondGold, SaturatingMul(_incraceDiamondGold, p.DiamondGoldTime)), 0);
    p.DiamondGoldTime = SaturatingAdd(p.DiamondGoldTime, 1);
    SetOthers();
}
