// The equipment panel's bag tutorial and its hint text.
#include "engine/core/TweenManager.h"
#include "game/arsenal/UIEquipPanel.h"
#include "game/core/PanelKit.h"
#include "game/core/services/CoreServices.h"

namespace {
using kit::Show;
constexpr int kLastPage = UIEquipPanel::kTutorialPages - 1;

}  // namespace

// The background's raycastTarget doubles as the sign that the tutorial is running; ComputeStep
// reads it before ending one.
void UIEquipPanel::CatchTouches(bool on) {
    if (eng::Image* bg = Bg.get()) bg->raycastTarget = on;
}

void UIEquipPanel::StartTutorialIfAble() {
    if (board_->TutorialCanStart()) {
        CatchTouches(true);
        ComputeStep(true);
        return;
    }
    CatchTouches(false);
    // A tutorial that cannot start would keep its gate with no page to explain it.
    if (!playerInfo->FirstOpenEquip) board_->EndTutorial();
}

// With Open true it shows the page of the saved step and starts its finger. With Open false the
// step must already have moved on, since the page hidden is the one before it: at step 2, page 1
// is hidden.
void UIEquipPanel::ComputeStep(bool Open) {
    const int step = playerInfo->EquipPanelStep;
    if (Open) {
        CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::guide_step,
                                                          {{"id", "10"}, {"name", "合成装备引导"}});
        StopFinger();
        if (step >= 0 && step <= kLastPage) {
            if (static_cast<size_t>(step) < TutorialList.size())
                Show(TutorialList[static_cast<size_t>(step)].get(), true);
            StartRoutine("waitToSetTween", waitToSetTween(step));
        } else if (Bg && Bg->raycastTarget) {
            // Reached when the step lies outside the pages. The touch-catching flag is cleared
            // here, so a repeated call does not end the tutorial twice.
            CatchTouches(false);
            board_->EndTutorial();
        }
        return;
    }
    // Step 0 has no page before it to hide.
    if (step > EquipBoard::kTutorialDone || step < 1) return;
    if (static_cast<size_t>(step - 1) < TutorialList.size())
        Show(TutorialList[static_cast<size_t>(step - 1)].get(), false);
    if (step == EquipBoard::kTutorialDone) {
        StopFinger();
        CatchTouches(false);
        board_->EndTutorial();
    }
}

// Both halves are needed: the finger may be in a tween, or still in the routine's wait before one
// exists.
void UIEquipPanel::StopFinger() {
    if (eng::Tween* t = tween_Move.get()) t->Kill(false);
    StopRoutine("waitToSetTween");
}

// Loops by restarting itself: 0.5 s of rest, 1 s to the end position, 0.2 s back, so 1.7 s a
// round.
eng::Routine UIEquipPanel::waitToSetTween(int i) {
    const size_t k = static_cast<size_t>(i);
    if (k >= fingerImages.size() || k >= StartPos.size() || !fingerImages[k]) co_return;
    eng::Ref<eng::Image> finger = fingerImages[k];
    finger->transform().SetLocalPosition(StartPos[k]);
    co_await eng::Wait::Seconds(0.5);
    if (!finger) co_return;
    tween_Move = eng::Tweens::LocalMove(finger->transform(), EndPos[k], 1.0f)->OnComplete([this, finger, k] {
        if (!finger) return;
        tween_Move = eng::Tweens::LocalMove(finger->transform(), StartPos[k], 0.2f)->OnComplete([this, k] {
            if (playerInfo && playerInfo->EquipPanelStep <= kLastPage)
                StartRoutine("waitToSetTween", waitToSetTween(static_cast<int>(k)));
        });
    });
}

void UIEquipPanel::RetireHint() {
    if (!playerInfo || playerInfo->_equipClickHit) return;
    playerInfo->_equipClickHit = true;
    // StartHint makes both tweens together, so the first stands for the pair. They must stop
    // before the collapse below, which also drives the scale.
    if (eng::Tween* t = Tween1.get()) {
        t->Kill(false);
        if (eng::Tween* t2 = Tween2.get()) t2->Kill(false);
    }
    eng::GameObject* hint = _equipHitText.get();
    if (!hint) return;
    eng::Ref<eng::GameObject> keep(hint);
    eng::Tweens::ScaleY(hint->transform(), 0, 0.2f)->OnComplete([keep] {
        if (keep) keep->SetActive(false);
    });
}
