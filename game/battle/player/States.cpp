// The player states are one table of transitions; their few decisions share this file.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/display/UICon.h"
#include "game/battle/player/DaijiState.h"
#include "game/battle/player/DeadState.h"
#include "game/battle/player/HuandanState.h"
#include "game/battle/player/KaiqiangdanfaState.h"
#include "game/battle/player/PlayerCon.h"
#include "game/battle/player/RoleState.h"
#include "game/battle/player/RunState.h"
#include "game/battle/player/SwappedGunsState.h"
#include "game/core/GameMananger.h"

using T = Transition;
using S = StateID;

// This base constructor runs before the derived ones, so each state's own entries are added to
// these two.
RoleState::RoleState(PlayerCon* con) : con_(con) {
    AddTransition(T::ToDead, S::DeadState);
    AddTransition(T::ToRun, S::RunState);
}

// Zero health already counts as dead. The test of the current state stops a dead player from being
// sent into DeadState again on later calls.
void RoleState::Reason() {
    IPlayerBody* body = con_ ? con_->Body() : nullptr;
    if (body && body->Hp() <= 0 && fsm && fsm->currentStateID != S::DeadState)
        fsm->PerformTransition(T::ToDead);
}

// Idle lists itself too, so a request for idle that arrives while already idle has an entry.
DaijiState::DaijiState(PlayerCon* con) : RoleState(con) {
    stateID = S::DaijiState;
    AddTransition(T::ToKaiqiangdanfa, S::KaiqiangdanfaState);
    AddTransition(T::ToHuandan, S::HuandanState);
    AddTransition(T::ToSwappedGuns, S::SwappedGunsState);
    AddTransition(T::ToDaiji, S::DaijiState);
}

// The entry back to itself matters for repeated fire: ToAttack requests ToKaiqiangdanfa for every
// shot, often while this state still holds.
KaiqiangdanfaState::KaiqiangdanfaState(PlayerCon* con) : RoleState(con) {
    stateID = S::KaiqiangdanfaState;
    AddTransition(T::ToDaiji, S::DaijiState);
    AddTransition(T::ToKaiqiangdanfa, S::KaiqiangdanfaState);
    AddTransition(T::ToHuandan, S::HuandanState);
    AddTransition(T::ToSwappedGuns, S::SwappedGunsState);
}

// Counts down by frame time; Reason decides nothing beyond the death check until this has reached
// zero.
void KaiqiangdanfaState::Act() {
    RoleState::Act();
    timer -= eng::Time::deltaTime();
}

// An empty gun seen during the firing clip leads to reload, and that is tested before the pointer.
// Otherwise a released pointer leads to idle, and a held one keeps the state.
void KaiqiangdanfaState::Reason() {
    RoleState::Reason();
    if (timer > 0 || !con_ || !fsm) return;
    eng::Animator* a = con_->Anim();
    if (a && a->GetCurrentAnimatorStateInfo().IsName("Kaiqiangdanfa") && con_->_gundata &&
        con_->_gundata->remineBullet <= 0) {
        fsm->PerformTransition(T::ToHuandan);
    } else if (!eng::Input::GetMouseButton(0)) {
        eng::Log::Info("待机状态");
        fsm->PerformTransition(T::ToDaiji);
    }
    // isDetectionNPC is never set, so a held pointer asks nothing more here.
}

// Applies the player's current hit directly. No round is spent here, because waitToFire does the
// counting.
void KaiqiangdanfaState::Attack() {
    if (con_) con_->ToDamage(con_->hit);
}

// There is no entry for firing, in line with ToAttack, which refuses shots during a reload.
HuandanState::HuandanState(PlayerCon* con) : RoleState(con) {
    stateID = S::HuandanState;
    AddTransition(T::ToDaiji, S::DaijiState);
    AddTransition(T::ToSwappedGuns, S::SwappedGunsState);
}

// The clip name is checked along with the progress, since progress alone could belong to another
// clip still playing. Idle follows at 95 percent.
void HuandanState::Reason() {
    RoleState::Reason();
    eng::Animator* a = con_ ? con_->Anim() : nullptr;
    if (a && fsm && a->GetCurrentAnimatorStateInfo().IsName("Huandan") && a->normalizedTime() >= 0.95f)
        fsm->PerformTransition(T::ToDaiji);
}

// Listing itself lets a further swap begin before the present one has finished.
SwappedGunsState::SwappedGunsState(PlayerCon* con) : RoleState(con) {
    stateID = S::SwappedGunsState;
    AddTransition(T::ToDaiji, S::DaijiState);
    AddTransition(T::ToSwappedGuns, S::SwappedGunsState);
    AddTransition(T::ToKaiqiangdanfa, S::KaiqiangdanfaState);
}

// Works like the reload check, but leaves at 90 percent of the Taiqiqiang clip.
void SwappedGunsState::Reason() {
    RoleState::Reason();
    eng::Animator* a = con_ ? con_->Anim() : nullptr;
    if (a && fsm && a->GetCurrentAnimatorStateInfo().IsName("Taiqiqiang") && a->normalizedTime() >= 0.9f)
        fsm->PerformTransition(T::ToDaiji);
}

// Adds no entries, so only the two from RoleState exist and none leads back to idle or firing.
DeadState::DeadState(PlayerCon* con) : RoleState(con) {
    stateID = S::DeadState;
}

// Marks the player dead and tips the camera over for one second, after which the battle ends as
// lost. Without a camera a delayed call keeps the same one second.
void DeadState::OnEnable() {
    if (!con_) return;
    if (eng::Animator* a = con_->Anim()) a->SetTrigger("Tri_Daiji");
    con_->isDead = true;
    if (eng::Camera* cam = con_->camera.get()) {
        eng::Tweens::Rotate(cam->transform(), eng::Vec3(-90, 0, 0), 1.0f)
            ->SetEase(eng::Ease::Linear)
            ->OnComplete([] {
                // The manager is looked up again when the turn ends, because it may have gone
                // during that second.
                if (GameMananger* gm = GameMananger::_instance.get()) gm->GameOver(false);
            });
    } else if (GameMananger* gm = GameMananger::_instance.get()) {
        // Without a view to turn the battle still has to end.
        eng::Tweens::DelayedCall(1.0f, [] {
            if (GameMananger* g = GameMananger::_instance.get()) g->GameOver(false);
        })->SetTarget(gm);
    }
    // Runs beside the camera turn and lasts equally long, so the image is fully shown as the
    // battle ends.
    if (UICon* ui = UICon::Instance())
        if (eng::Image* img = ui->deadImage.get()) eng::UiTweens::Fade(*img, 1, 1.0f);
}

// Gives running the ways out to idle, swap and fire; reload has no entry.
RunState::RunState(PlayerCon* con) : RoleState(con) {
    stateID = S::RunState;
    AddTransition(T::ToDaiji, S::DaijiState);
    AddTransition(T::ToSwappedGuns, S::SwappedGunsState);
    AddTransition(T::ToKaiqiangdanfa, S::KaiqiangdanfaState);
}

void RunState::OnEnable() {
    eng::Log::Info("代价");
}
