/*
 * Runs one revive offer from its first display to its answer. OnStart fills the texts and wires
 * the buttons, and WaitInfo starts the countdown. The give-up button, the expired countdown and an
 * unpaid video all end in Decline, where answered_ lets a single refusal out. While waitingVideo_
 * is set the screen's own ways to answer are blocked, and only the ad layer's callback can bring
 * the refusal. Both tweens belong to this component and are killed as soon as their result is no
 * longer wanted.
 */
#include "game/battle/display/UiResurgencePanel.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/UIEventListener.h"
#include "game/core/VideoOffer.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(UiResurgencePanel);

namespace {
constexpr int kReviveAd = 21;
}

void UiResurgencePanel::Fields(eng::FieldList<UiResurgencePanel>& f) {
    EW_FIELDS(f, UiResurgencePanel, _Slider, _Resurgence_Buttn, _GiveUp_Buttn, _Resurgence_ButtonText,
              _GiveUp_Text, _Countdown_Text, _des);
}

void UiResurgencePanel::OnStart() {
    // Set-up runs once: a second pass would hide the give-up button again, restart its delay and
    // wire both buttons twice.
    if (firstRun_) return;
    firstRun_ = true;
    if (eng::GameObject* b = _GiveUp_Buttn.get()) b->SetActive(false);
    if (eng::Text* t = _Countdown_Text.get()) t->text = "10";
    const std::string revive = MyGame::GetStrLanguage(STR::Resurgence);
    if (eng::Text* t = _des.get()) t->text = revive;
    if (eng::Text* t = _Resurgence_ButtonText.get()) t->text = revive;
    if (eng::Text* t = _GiveUp_Text.get()) t->text = MyGame::GetStrLanguage(STR::GiveUp);
    eng::Ref<UiResurgencePanel> self(this);
    // Real time: the battle is paused while the offer shows.
    _giveupTween = eng::Tweens::DelayedCall(kGiveUpDelay,
                                            [self] {
                                                if (self)
                                                    if (eng::GameObject* b = self->_GiveUp_Buttn.get())
                                                        b->SetActive(true);
                                            })
                       ->SetUpdate(true)
                       ->SetTarget(this);
    AddEeve();
}

void UiResurgencePanel::AddEeve() {
    kit::Wire(_Resurgence_Buttn, this, kit::Tap::Guarded, [this] { Resurgence(); });
    kit::Wire(_GiveUp_Buttn, this, kit::Tap::Leaves, [this] { GiveUp(); });
    // A revive video that ends unpaid would otherwise leave the player at 0
    // health with nothing to end the battle.
    if (IAdManagerHost* ads = CoreServices::AdManager())
        ads->ListenDeclined(kReviveAd, this, [this] {
            if (!waitingVideo_) return;  // a video this offer did not ask for
            waitingVideo_ = false;
            Decline();
        });
}

void UiResurgencePanel::WaitInfo() {
    if (answered_ || waitingVideo_) return;
    if (_dieTween) _dieTween->Kill();
    eng::Ref<UiResurgencePanel> self(this);
    // The remaining time is shared by the getter and the setter, which both outlive this call, so
    // it cannot be a local variable.
    auto left = std::make_shared<float>(kCountdown);
    _dieTween = eng::Tweens::To([left] { return *left; },
                                [self, left](const float& v) {
                                    *left = v;
                                    if (!self) return;
                                    // The bar shrinks smoothly while the number is rounded: at 7.4
                                    // s left the fill is 0.74 and the text is "7".
                                    if (eng::Image* s = self->_Slider.get()) s->SetFillAmount(v / kCountdown);
                                    if (eng::Text* t = self->_Countdown_Text.get())
                                        t->text = std::to_string(static_cast<int>(std::lround(v)));
                                },
                                0.0f, kCountdown)
                    ->SetEase(eng::Ease::Linear)
                    ->SetUpdate(true)
                    ->SetTarget(this)
                    ->OnComplete([self] {
                        if (!self) return;
                        if (eng::Text* t = self->_Countdown_Text.get()) t->text = "0";
                        self->Decline();
                    });
}

void UiResurgencePanel::Resurgence() {
    if (answered_ || waitingVideo_) return;
    // The body takes the pay-out; this screen only asks. Without a video the
    // tip shows and the countdown goes on.
    if (!VideoOffer(kReviveAd, false).Ask()) return;
    // From here a tap, GiveUp and WaitInfo all return early. The countdown must stop too, or it
    // would decline while the video plays. The time scale is left alone; Decline restores it if
    // the video does not pay.
    waitingVideo_ = true;
    KillTweens();
    Close();
}

void UiResurgencePanel::GiveUp() {
    if (answered_ || waitingVideo_) return;
    Decline();
}

void UiResurgencePanel::Decline() {
    // Both tweens go: a countdown left running would answer a second time,
    // possibly after the battle scene has gone.
    KillTweens();
    if (answered_) return;
    answered_ = true;
    // Time runs again before the broadcast, so listeners get the refusal in a battle that is no
    // longer paused.
    eng::Time::SetTimeScale(1);
    EventManager::Broadcast(UIButtonEvent::Isresurgence, false);
    // After an unpaid video the panel was already closed by Resurgence, so only a panel still
    // showing is closed here.
    if (gameObject()->activeSelf()) Close();
}

void UiResurgencePanel::KillTweens() {
    if (_dieTween) _dieTween->Kill();
    if (_giveupTween) _giveupTween->Kill();
}

void UiResurgencePanel::OnDestroy() {
    // The callbacks must not stay scheduled for a panel that is going away.
    KillTweens();
    UiBasic::OnDestroy();
}
