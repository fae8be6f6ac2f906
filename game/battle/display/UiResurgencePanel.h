#pragma once
#include "engine/core/ComponentTypes.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiBasic.h"

// The revive offer of a Normal battle: one revive for a rewarded video within
// a ten-second countdown that runs on real time while the battle is paused.
// Whatever happens, the gun hears exactly one answer on key 64: true from the
// ad layer when the video pays, false from here on give-up, time-out or a
// video that closes or fails without paying.
class UiResurgencePanel : public UiBasic {
public:
    static void Fields(eng::FieldList<UiResurgencePanel>& f);

    void OnStart() override;
    void OnDestroy() override;
    void AddEeve() override;
    void WaitInfo() override;

    void Resurgence();
    void GiveUp();

    // The countdown's length in real seconds and the give-up button's delay.
    static constexpr float kCountdown = 10;
    static constexpr float kGiveUpDelay = 2;

    eng::Ref<eng::Image> _Slider;
    eng::Ref<eng::GameObject> _Resurgence_Buttn;
    eng::Ref<eng::GameObject> _GiveUp_Buttn;
    eng::Ref<eng::Text> _Resurgence_ButtonText;
    eng::Ref<eng::Text> _GiveUp_Text;
    eng::Ref<eng::Text> _Countdown_Text;
    eng::Ref<eng::Text> _des;
    eng::Ref<eng::Tween> _dieTween;
    eng::Ref<eng::Tween> _giveupTween;

    // Whether the gun has had its answer from this offer (or a video is up
    // that will answer it).
    bool answered() const { return answered_; }
    bool waitingForVideo() const { return waitingVideo_; }

private:
    void KillTweens();
    // Posts the one "no revive" answer and lets the battle run on to its end.
    void Decline();

    bool firstRun_ = false;
    bool answered_ = false;
    bool waitingVideo_ = false;
};
