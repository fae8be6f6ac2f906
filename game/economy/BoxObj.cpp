/*
 * Runs a chest slot from placement to card reveal. Inatance loads a chest and charges it for the
 * time spent away; after that OnUpdate drives Countdown, which books wall-clock time against Min
 * (minutes) and secondsTime. Time, a video or diamonds all end in Open, which grants the cards
 * first and then plays the flight; AfterFlight empties the slot and hands pending_ to the reveal.
 * Info must run before Inatance, because its set-up finds the parts and resets ID to 0. ID 0 means
 * an empty slot, and Isbuy a chest that no longer counts down.
 */
#include "game/economy/BoxObj.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/core/AudioMananger.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/RegistrySprites.h"
#include "game/core/Resource.h"
#include "game/core/SaveManangr.h"
#include "game/core/UIEventListener.h"
#include "game/core/VideoOffer.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(BoxObj);

namespace {
using kit::Click;
using kit::Part;
using kit::Show;
// The member pointer lets one helper serve both the chest and the background lists. Without a
// Resource the lookup runs on an empty list.
std::string BoxPicture(const std::vector<std::string> Resource::*list, int index, const char* name) {
    Resource* r = Resource::Get();
    static const std::vector<std::string> none;
    return RegistrySprites::At(r ? r->*list : none, index, name);
}
// Seconds from `from` to now; a clock set back counts as no time at all.
std::time_t Since(std::time_t from) {
    return std::max<std::time_t>(0, DateText::Now() - from);
}
}  // namespace

// IHubPanel is not an engine object, so the hub is held as a Behaviour reference and cast back on
// each use; callers must handle null.
IHubPanel* BoxObj::Hub() const {
    return dynamic_cast<IHubPanel*>(hub_.get());
}

// Each call takes over the new hub, while M_Start does its work only the first time.
void BoxObj::Info(IHubPanel* hub) {
    hub_ = dynamic_cast<eng::Behaviour*>(hub);
    M_Start();
}

// Minutes for a chest level, or 0 for an unknown one. With 0, Inatance clamps the wait to nothing
// and the chest shows as ready.
float BoxObj::GetOpenTime(int id) {
    const BoxData* row = Data::GetBoxData(id);
    return row ? row->OpenTime : 0;
}

// ---------------------------------------------------------------- set-up

void BoxObj::M_Start() {
    if (started_) return;  // one handler per slot, however often the hub is rebuilt
    started_ = true;
    diam = 0;
    const std::string& n = gameObject()->name;
    // The ad code is the number after the first underscore: a name ending in "_200" gives 200. No
    // underscore, or no digits after it, gives 0 and falls to the default case.
    const size_t us = n.find('_');
    name = 0;
    if (us != std::string::npos) name = std::atoi(n.c_str() + us + 1);
    switch (name) {
        case 100:
            m_uIButtonEvent = UIButtonEvent::OpenBox1;
            break;
        case 200:
            m_uIButtonEvent = UIButtonEvent::OpenBox2;
            break;
        case 300:
            m_uIButtonEvent = UIButtonEvent::OpenBox3;
            break;
        default:
            m_uIButtonEvent = UIButtonEvent::Not;
            eng::Log::Error("BoxObj: slot \"" + n + "\" has no ad code; its video is not offered");
            break;
    }
    speedUp_ = VideoOffer(name, false);
    // The handler captures this, so OnDestroy has to remove it again.
    if (m_uIButtonEvent != UIButtonEvent::Not)
        EventManager::AddEvent<>(m_uIButtonEvent, this, [this] { ReduceBoxTime(); });

    eng::Transform& t = transform();
    obj = gameObject();
    dataCon = Part<eng::GameObject>(t, "Con");
    openText = Part<eng::GameObject>(t, "Con/OpenText");
    openButton = Part<eng::GameObject>(t, "Con/Open");
    adbutton = Part<eng::GameObject>(t, "Con/Ad");
    diamondButton = Part<eng::GameObject>(t, "Con/Diamond");
    icon = Part<eng::Image>(t, "Con/Box");
    Mbox = Part<eng::Image>(t, "MBox");
    bg = Part<eng::Image>(t, "Con/LvBg");
    BG = Part<eng::Image>(t, "Bg");
    Slider = Part<eng::Slider>(t, "Con/Slider");
    sliderText = Part<eng::Text>(t, "Con/Slider/SliderText");
    diamindCountText = Part<eng::Text>(t, "Con/Diamond/DiamondText");
    adText = Part<eng::Text>(t, "Con/Ad/Text");
    Show(dataCon, false);
    Show(Mbox, false);
    ID = 0;
    Isbuy = false;
    if (eng::GameObject* d = diamondButton.get()) Group = d->GetComponent<eng::CanvasGroup>();

    kit::Wire(kit::Of(bg), this, kit::Tap::Free, [this] { OnBg(); });
    kit::Wire(openButton, this, kit::Tap::Guarded, [this] { OnOpenButton(); });
    kit::Wire(adbutton, this, kit::Tap::Guarded, [this] { OnAdButton(); });
    kit::Wire(diamondButton, this, kit::Tap::Guarded, [this] { OnDiamondButton(); });
}

void BoxObj::OnBg() {
    Click();
    if (IHubPanel* hub = Hub()) hub->CutBox(this);
}

void BoxObj::OnOpenButton() {
    Click();
    GameMananger* gm = GameMananger::_instance.get();
    // The flag sits on the game manager, which the slots share, so a tap is ignored while another
    // opening holds it.
    if (!gm || gm->_isOpenBox || ID == 0) return;
    if (Min > 0) return;
    gm->_isOpenBox = true;  // the card reveal releases it
    Open();
}

void BoxObj::OnAdButton() {
    Click();
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm || ID == 0 || m_uIButtonEvent == UIButtonEvent::Not) return;
    speedUp_.Ask();
}

void BoxObj::OnDiamondButton() {
    Click();
    GameMananger* gm = GameMananger::_instance.get();
    // Isbuy turns away a chest that is already ready or opening, so no diamonds are taken for it.
    if (!gm || !gm->playerInfo || ID == 0 || Isbuy) return;
    if (gm->playerInfo->diamond < diam) {
        gm->ShowTips(MyGame::GetStrLanguage(STR::TiP_DiamondNotEnough));
        return;
    }
    const int price = diam;
    Min = 0;
    // Open comes before the payment: when it grants nothing, the price is not taken.
    if (!Open()) return;
    // Paid in the frame the chest was granted, so both reach the same save.
    gm->playerInfo->diamond -= price;
    EventManager::Broadcast(UIButtonEvent::FreshMainDiamond);
}

// ---------------------------------------------------------------- placing

void BoxObj::Inatance(int id, float min, int index, float SecondsTime, const std::string& EndTime) {
    Show(BG, false);
    Show(Mbox, false);
    inedx = index;
    ID = id;
    Mxmin = GetOpenTime(id);
    // A saved record never holds more than the chest's whole opening time: a
    // value beyond it (or no number at all) is a damaged record, not a longer wait.
    Min = std::isfinite(min) ? std::clamp(min, 0.0f, Mxmin) : Mxmin;
    secondsTime = std::isfinite(SecondsTime) ? std::clamp(SecondsTime, 0.0f, 60.0f) : 0;
    // Minutes and seconds together may not exceed the full time. With Mxmin 30 and Min 30, a
    // stored 45 seconds becomes 0; with Min 29 it stays 45.
    secondsTime = std::min(secondsTime, std::max(0.0f, (Mxmin - Min) * 60));
    min = Min;
    Show(openText, true);
    RegistrySprites::Put(bg.get(), BoxPicture(&Resource::boxBgSprite, 0, "boxBgSprite"));
    // An empty EndTime skips the catch-up. One that does not parse is logged, and the stored
    // remainder stands as it was.
    if (!EndTime.empty()) {
        if (auto written = DateText::Parse(EndTime)) {
            const std::time_t away = Since(*written);
            const float m = static_cast<float>(away / 60);
            const float s = static_cast<float>(away % 60);
            // A whole minute more than Min has passed, so the seconds cannot matter: 5 minutes
            // away outlasts even 4 minutes and 60 seconds.
            if (m - Min >= 1) {
                Min = 0;
                secondsTime = 0;
            } else {
                Min -= m;
                // Borrows a minute when the seconds do not cover the rest. 10:05 after 130 seconds
                // away: Min 10 - 2 = 8, then 5 < 10 makes it 7, and secondsTime is 5 - 10 + 60 =
                // 55. A Min of -1 means the borrow found no minute left, so the chest is done.
                if (secondsTime < s) {
                    Min -= 1;
                    if (Min <= -1) {
                        Min = 0;
                        secondsTime = 0;
                    } else {
                        secondsTime = secondsTime - s + 60;
                    }
                } else {
                    secondsTime -= s;
                }
                if (Min <= 0) Min = 0;
            }
        } else {
            eng::Log::Error("BoxObj: the slot's time of writing \"" + EndTime + "\" does not read");
        }
    }
    MinusTime(0);
    if (eng::Slider* s = Slider.get()) s->SetValueWithoutNotify(Progress());
    // The catch-up has used the time up to now, so Countdown must start from here or it would
    // charge that time twice.
    startime = DateText::Now();
    Show(bg, true);
    if (const BoxData* row = Data::GetBoxData(id); row && diamindCountText)
        diamindCountText->text = std::to_string(row->DiamondOpenCount);
    SetDiam();
    if (eng::Text* a = adText.get()) {
        a->fontSize = 25;
        a->text = MyGame::GetStrLanguage(STR::OPEN);
    }
    // Levels start at 1 and the picture list at 0, so level 1 takes entry 0.
    const std::string picture = BoxPicture(&Resource::boxSprite, id - 1, "boxSprite");
    RegistrySprites::Put(Mbox.get(), picture);
    RegistrySprites::Put(icon.get(), picture);
    Show(Mbox, false);
    // Here min is the clamped value from before the catch-up. A chest that finished while away
    // therefore gets the waiting look first, which also clears Isbuy, and the next block must
    // follow to set the ready look and Isbuy again.
    if (min > 0 || secondsTime > 0) {
        Isbuy = false;
        Show(dataCon, true);
        Show(Slider, true);
        Show(openText, true);
        Show(openButton, false);
        Show(adbutton, false);
        Show(diamondButton, false);
    }
    if (Min <= 0 && ID != 0 && secondsTime <= 0) {
        Isbuy = true;
        CutBoxState();
    }
    isOpen = true;
}

// ---------------------------------------------------------------- countdown

void BoxObj::OnUpdate() {
    // Isbuy also stays true during and after an opening, which keeps the countdown off until a
    // chest with time left is placed.
    if (Isbuy || !isOpen || ID == 0 || (Min <= 0 && secondsTime < 0)) return;
    Countdown();
}

// Books the time since startime in one step, however long the gap between frames was. The first
// branch handles gaps that need a borrow or hold whole minutes, the second the ordinary tick of a
// second or so.
void BoxObj::Countdown() {
    const std::time_t now = DateText::Now();
    if (now < startime) {
        startime = now;  // the clock went back: no time passed
        return;
    }
    const std::time_t elapsed = now - startime;
    const float m = static_cast<float>(elapsed / 60);
    const float s = static_cast<float>(elapsed % 60);
    // Leaving startime alone loses nothing: the time keeps adding up until a later frame books it.
    // Exactly 60 seconds also gives s = 0 and waits for the next second.
    if (s < 1) return;
    // Whole minutes away always count, also right after a chest was placed
    // with no seconds over (the short step alone would drop them).
    if ((secondsTime < s || m >= 1) && (secondsTime != 0 || m >= 1)) {
        // 5:10 after 80 seconds: m = 1 and s = 20, so Min goes to 4, the borrow makes it 3, and
        // secondsTime becomes 10 - 20 + 60 = 50, leaving 3:50.
        if (m >= 1) {
            Min -= m;
            if (Min <= -1) {
                Min = 0;
                secondsTime = 0;
                SetDiam();
                MinusTime(0);  // done: the ready look
                return;
            }
        }
        if (secondsTime < s) {
            Min -= 1;
            if (Min <= -1) {
                Min = 0;
                secondsTime = 0;
                SetDiam();
                MinusTime(0);  // done: the ready look
                return;
            }
            secondsTime = secondsTime - s + 60;
        } else {
            secondsTime -= s;
        }
        SetDiam();
    } else {
        secondsTime -= s;
        if (secondsTime <= 0) {
            // The seconds ran out with minutes left, so one minute is turned into 60 seconds: 3:01
            // becomes 2:60 after one second, which TimeText prints as 03:00.
            if (Min >= 1) {
                Min -= 1;
                if (Min <= 0) Min = 0;
                secondsTime = 60;
            }
            SetDiam();
            if (Ready()) CutBoxState();
        }
    }
    startime = now;
    MinusTime(0);
}

// Takes t minutes off Min and leaves the seconds alone. Callers pass 0 to settle the state after
// changing the fields themselves: it sets Isbuy when nothing is left, redraws and applies the
// ready look.
void BoxObj::MinusTime(float t) {
    if (Min - t > 0) {
        Min -= t;
    } else {
        Min = 0;
        if (secondsTime <= 0) Isbuy = true;
    }
    Redraw();
    if (Ready()) CutBoxState();
}

void BoxObj::Redraw() {
    if (eng::Text* t = sliderText.get()) t->text = TimeText();
    if (eng::Slider* s = Slider.get()) s->SetValueWithoutNotify(Progress());
}

std::string BoxObj::TimeText() const {
    // The countdown borrows a minute as 60 seconds for a tick; the text carries it back.
    const int minutes = Min <= 0 ? 0 : static_cast<int>(Min);
    // Going through total seconds turns Min 9 with 60 seconds into 600, printed as 10:00 instead
    // of 09:60. Minutes are not split into hours, so 90 minutes reads 90:00.
    const int total = minutes * 60 + std::max(0, static_cast<int>(secondsTime));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", total / 60, total % 60);
    return buf;
}

// Share of the wait already served, from 0 to 1: with Mxmin 10 and 7:30 left it is (600 - 450) /
// 600 = 0.25. A chest without an opening time counts as full, which also avoids dividing by zero.
float BoxObj::Progress() const {
    if (Mxmin <= 0) return 1;
    return (Mxmin * 60 - (secondsTime + Min * 60)) / (Mxmin * 60);
}

void BoxObj::SetDiam() {
    const BoxData* row = Data::GetBoxData(ID);
    if (!row || row->OpenTime <= 0) return;
    // The price falls with the minutes left: for OpenTime 60 and a full price of 40, Min 30 costs
    // 20. At Min 3 the result 2 is raised to 5. The cap comes last, so a chest whose full price is
    // below 5 never costs more than that price.
    diam = static_cast<int>(Min / row->OpenTime * static_cast<float>(row->DiamondOpenCount));
    diam = std::min(std::max(diam, 5), row->DiamondOpenCount);
    if (eng::Text* t = diamindCountText.get()) t->text = std::to_string(diam);
}

// ---------------------------------------------------------------- video, selection, opening

void BoxObj::ReduceBoxTime() {
    // Only a video this slot asked for, and only for a chest in it.
    if (!speedUp_.TakePayOut() || ID == 0 || Isbuy) return;
    eng::Time::SetTimeScale(1);
    const BoxData* row = Data::GetBoxData(ID);
    const float cut = row ? row->AccelerationTime : 0;
    // Only the minutes are compared. With a cut of 30, 45:10 drops to 15:10, while 30:40 opens at
    // once.
    if (Min - cut > 0) {
        MinusTime(cut);
        SetDiam();
        SaveManangr::SaveSoon();
    } else {
        Open();
    }
}

void BoxObj::CutBox(bool Isopen) {
    // A ready chest keeps its open button; the waiting buttons below must not replace it.
    if (ID == 0 || Ready()) return;
    // Without this, the delayed call of an earlier selection could still bring up the diamond
    // button after the slot was deselected.
    if (eng::Tween* t = TimeTween.get()) t->Kill();
    TimeTween = nullptr;
    Show(Slider, true);
    if (Isopen) {
        Show(adbutton, true);
        Show(openButton, false);
        Show(openText, false);
        eng::Ref<eng::GameObject> button = diamondButton;
        eng::Ref<eng::CanvasGroup> group = Group;
        eng::Tween* wait = eng::Tweens::DelayedCall(3, [this, button, group] {
            Show(button, true);
            if (eng::CanvasGroup* g = group.get()) {
                g->alpha = 0;
                // The fade takes the place of the finished wait in TimeTween, so the next CutBox
                // or AfterFlight can stop it too.
                TimeTween = eng::UiTweens::Fade(*g, 1, 0.5f);
            }
        });
        wait->SetTarget(this);
        TimeTween = wait;
    } else {
        Show(openText, true);
        Show(openButton, false);
        Show(adbutton, false);
        Show(diamondButton, false);
    }
}

// Changes only what is shown, so the repeated calls from Countdown and MinusTime do no harm. Entry
// 1 is the ready background; Inatance puts entry 0 back.
void BoxObj::CutBoxState() {
    RegistrySprites::Put(bg.get(), BoxPicture(&Resource::boxBgSprite, 1, "boxBgSprite"));
    Show(dataCon, true);
    Show(openButton, true);
    Show(Slider, false);
    Show(adbutton, false);
    Show(diamondButton, false);
    Show(openText, false);
}

bool BoxObj::Open() {
    // The chest is paid for (time, a video or diamonds): its cards are granted
    // and its record cleared now, in the frame that paid, and saved with both;
    // the flight and the reveal only show them.
    GrantedChest chest = CoreServices::Arsenal().GrantChest(ID, 1);
    if (chest.empty()) {
        // No chest row: nothing is granted, spent or cleared, and the slots open again.
        if (GameMananger* gm = GameMananger::_instance.get()) gm->_isOpenBox = false;
        return false;
    }
    if (GameMananger* gm = GameMananger::_instance.get()) gm->ClearBox(inedx);
    pending_ = std::move(chest);
    Show(_Mask, true);
    eng::Time::SetTimeScale(1);
    // ID stays set until AfterFlight, so Isbuy is what makes the diamond button and a late video
    // pay-out leave the slot alone during the flight.
    Isbuy = true;
    Min = secondsTime = 0;
    Show(BG, true);
    Show(dataCon, false);
    Show(Mbox, true);
    eng::Image* box = Mbox.get();
    IHubPanel* hub = Hub();
    eng::Transform* middle = hub ? hub->MiddleRoot() : nullptr;
    // The cards are already granted, so a missing picture or middle point skips only the flight.
    // The result is still true, and a diamond opening is still paid.
    if (!box || !middle) {
        if (!middle) eng::Log::Error("BoxObj: the hub has no middle point; the chest opens where it is");
        AfterFlight();
        return true;
    }
    eng::Transform& t = box->transform();
    eng::Sequence* seq = eng::Tweens::NewSequence();
    seq->Append(eng::Tweens::Move(t, middle->position(), 0.3f)->SetEase(eng::Ease::Linear));
    seq->Append(eng::Tweens::Scale(t, 1.2f, 0.1f)->SetEase(eng::Ease::Linear));
    seq->Append(eng::Tweens::PunchPosition(t, eng::Vec3(10, 10, 0), 1, 20, 1));
    seq->AppendCallback([this] { AfterFlight(); });
    seq->SetTarget(this);
    return true;
}

void BoxObj::AfterFlight() {
    if (eng::Image* box = Mbox.get()) {
        box->gameObject()->SetActive(false);
        // Back home for the next chest.
        box->transform().SetLocalPosition(eng::Vec3(0));
        box->transform().SetLocalScale(eng::Vec3(1));
    }
    Min = 0;
    Show(dataCon, false);
    // From here the slot counts as empty, and the button handlers and SynBoxData skip it.
    ID = 0;
    isOpen = false;
    if (eng::Tween* tw = TimeTween.get()) tw->Kill();
    TimeTween = nullptr;
    Show(_Mask, false);
    IChestReveal::Reveal(std::move(pending_));
    // A moved-from value is unspecified in general, so pending_ is reset explicitly.
    pending_ = {};
}

// Copies the countdown into the save record with this slot's number. An empty slot, or one never
// given a number, writes nothing.
void BoxObj::SynBoxData() {
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm || !gm->playerInfo || ID == 0 || inedx < 1) return;
    for (ClassEnum::Box& box : gm->playerInfo->boxDatas) {
        if (box.index != inedx) continue;
        box.Id = ID;
        box.Min = Min;
        box.SecondsTime = std::max(0.0f, secondsTime);
        // The countdown holds as of its last tick; the next start catches up from there.
        box.nowTime = DateText::Format(startime);
    }
}

void BoxObj::OnDestroy() {
    // The remaining time lives in this object between write-backs, so it is stored before the
    // object goes.
    SynBoxData();
    if (m_uIButtonEvent != UIButtonEvent::Not) EventManager::Removemag(m_uIButtonEvent);
}
