// Reload, gun swap, the sniper scope, the revive answer and the gun-action requests.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/physics/Collider.h"
#include "game/battle/display/UICon.h"
#include "game/battle/player/PlayerCon.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PlayerInfo.h"

// Polls once per frame and has three ways out: the animator reference turns null, the state passes
// the threshold, or the limit runs out. All three return normally, so a caller cannot tell a
// finished animation from a timeout and must be able to carry on after either.
eng::Routine PlayerCon::WaitAnim(eng::Ref<eng::Animator> a, std::string state, float threshold, bool strict) {
    const double start = eng::Time::time();
    for (;;) {
        // The reference is taken by value and looked up again on each pass. The wait therefore
        // stays with the animator it was given even when anim moves on to another gun.
        eng::Animator* an = a.get();
        if (!an) co_return;  // no animator: nothing to wait for
        const eng::Animator::StateInfo info = an->GetCurrentAnimatorStateInfo();
        // Both the name and the progress must match. Right after a trigger the animator may still
        // be in its previous state, whose progress must not count.
        if (info.IsName(state) &&
            (strict ? info.normalizedTime > threshold : info.normalizedTime >= threshold))
            co_return;
        if (eng::Time::time() - start >= kAnimWaitLimit) {
            eng::Log::Error("PlayerCon: the gun never reached '" + state + "'; carrying on");
            co_return;
        }
        co_await eng::Wait::NextFrame();
    }
}

// The gun whose ID equals HandB shows 0, 0 in hero mode instead of its real counts. CutGunAni
// exempts the same gun from its empty-clip rule.
void PlayerCon::ShowBullets() {
    UICon* ui = UICon::Instance();
    if (!ui) return;
    if (HeroMode() && _gundata && _gundata->ID == playerInfo->HandB)
        ui->UpDataBulletCount(0, 0);
    else
        ui->UpDataBulletCount(ShowGunbullet, Gunbullet);
}

// ---------------------------------------------------------------- reload

void PlayerCon::OnClickHuandanButton(const std::any&) {
    // The two modes ask different questions: hero mode needs a spare magazine in bulletcount, the
    // other mode needs a clip that is not full. With neither met, the click does nothing.
    if (HeroMode()) {
        if (heroData && heroData->bulletcount >= 1) {
            ToHuandan();
            if (UICon* ui = UICon::Instance()) ui->ResetSkillUiShow();
        }
    } else if (ShowGunbullet < Gunbullet) {
        ToHuandan();
    }
}

// Takes the magazine first and then hands over to HuanDan. The busy test must stay the same as the
// early return in HuanDan, or a magazine would be spent on a refused reload.
void PlayerCon::ToHuandan() {
    // A request while a reload already runs changes nothing, so it must not
    // cost a spare magazine either.
    const bool busy = IsShotgun() ? reloading() : isHuanDan;
    // The count goes down by one and stops at zero: 3 becomes 2, and 0 stays 0. SniperShot comes
    // here without the button's check for a spare magazine, so zero is a possible input.
    if (HeroMode() && heroData && !busy)
        heroData->bulletcount = std::clamp(heroData->bulletcount - 1, 0, 100);
    HuanDan();
}

void PlayerCon::HuanDan() {
    if (UICon* ui = UICon::Instance()) ui->CloseHitNpcSinght();
    // A shotgun is refused while either kind of reload runs, another gun only while its own kind
    // does.
    if (IsShotgun() ? reloading() : isHuanDan) return;
    // The reload routines work through anim, so if it is unset the first active gun of the pool
    // supplies it.
    if (!anim)
        for (auto& g : GunPool)
            if (g && g->activeSelf()) {
                anim = g->GetComponent<eng::Animator>();
                break;
            }
    if (IsShotgun())
        StartRoutine("ShotgunWaitToHuanDan", ShotgunWaitToHuanDan());
    else
        StartRoutine("waitToHuanDan", waitToHuanDan());
}

// Refills the whole clip at once, after the animation has reached 90 percent and a further 0.1 s
// has passed. If the routine is stopped before that, the clip keeps its old count.
eng::Routine PlayerCon::waitToHuanDan() {
    if (eng::Animator* a = anim.get()) {
        a->StopPlayback();
        a->SetTrigger("Tri_Huandan");
    }
    // Remembers what the gun was doing so that RecoverInitialState can resume it. A request
    // already parked there is newer and is kept.
    if (_waitSate == Transition::NullTransition) _waitSate = _currState;
    _currState = Transition::ToHuandan;
    isHuanDan = true;
    co_await WaitAnim(anim, "Huandan", 0.9f, false);
    co_await eng::Wait::Seconds(0.1);
    ShowGunbullet = Gunbullet;
    if (UICon* ui = UICon::Instance()) {
        // Must be cleared before RecoverInitialState below, because CutGunAni parks a request
        // while this flag is set.
        ui->_isClickHuanDan = false;
        ui->UpDataBulletCount(ShowGunbullet, Gunbullet);
    }
    // RecoverInitialState returns without resuming a parked action while the state is still
    // ToHuandan, so the state is cleared first.
    _currState = Transition::NullTransition;
    RecoverInitialState();
    isHuanDan = false;
}

// Loads shell by shell between a start and an end animation. The count rises after each shell, so
// a reload stopped halfway keeps the shells already in.
eng::Routine PlayerCon::ShotgunWaitToHuanDan() {
    isShotgunHuanDan = true;
    if (_waitSate == Transition::NullTransition) _waitSate = _currState;
    if (eng::Animator* a = anim.get()) a->SetTrigger("Tri_HuandanStart");
    _currState = Transition::ToHuandan;
    co_await WaitAnim(anim, "HuandanStart", 0.9f, false);
    // Fixed once before the loop. With Gunbullet 8 and ShowGunbullet 5 it is 3, so three shells
    // are loaded; a full clip gives 0 and goes straight to the end animation.
    const int missing = Gunbullet - ShowGunbullet;
    for (int i = 0; i < missing; ++i) {
        int clips = 1;
        if (eng::Animator* a = anim.get()) {
            a->SetTrigger("Tri_Huandan");
            // The wait below is half a second per clip the animator reports. The minimum of one
            // keeps a report of zero from loading shells with no delay.
            clips = std::max(1, a->GetCurrentAnimatorClipInfoCount());
        }
        co_await eng::Wait::Seconds(0.5 * clips);
        ShowGunbullet = std::clamp(ShowGunbullet + 1, 0, Gunbullet);
        if (UICon* ui = UICon::Instance()) ui->UpDataBulletCount(ShowGunbullet, Gunbullet);
    }
    if (eng::Animator* a = anim.get()) a->SetTrigger("Tri_HuandanEnd");
    co_await WaitAnim(anim, "HuandanEnd", 0.98f, false);
    _currState = Transition::NullTransition;
    RecoverInitialState();
    if (UICon* ui = UICon::Instance()) ui->_isClickHuanDan = false;
    isShotgunHuanDan = false;
}

void PlayerCon::StopReloads() {
    // A reload left waiting on the put-down gun's animator would keep its flag
    // set and the gun silent for the rest of the battle.
    if (isHuanDan || isShotgunHuanDan) {
        StopRoutine("waitToHuanDan");
        StopRoutine("ShotgunWaitToHuanDan");
        isHuanDan = isShotgunHuanDan = false;
        // Only a reload state is cleared. A swap begun by the button has already set
        // ToSwappedGuns, and that must survive until the new gun is up.
        if (_currState == Transition::ToHuandan) _currState = Transition::NullTransition;
        if (UICon* ui = UICon::Instance()) ui->_isClickHuanDan = false;
    }
}

// ---------------------------------------------------------------- swap

void PlayerCon::OnClickSwappedGunsButton(const std::any&) {
    if (swapRunning_) {
        // Putting down a gun of the unfinished pair would wait for ever.
        eng::Log::Warning("PlayerCon: a swap is still running; the request is dropped");
        return;
    }
    // The current action is parked before ToSwappedGuns overwrites it; NewToChangeWeapon reads it
    // back at the end. During the swap CutGunAni only replaces the parked action.
    if (_waitSate == Transition::NullTransition) _waitSate = _currState;
    _currState = Transition::ToSwappedGuns;
    fsm->PerformTransition(Transition::ToSwappedGuns);
    TryOutNewWeapons(NextChangeId);
}

// Puts the first gun of the pool down and brings up GunID. The work done here is immediate, while
// the waiting for both animations is left to NewToChangeWeapon.
void PlayerCon::TryOutNewWeapons(int GunID) {
    if (swapRunning_) {
        eng::Log::Warning("PlayerCon: a swap is still running; the gun " + std::to_string(GunID) +
                          " is not taken");
        return;
    }
    StopReloads();
    isTryOutGun = true;
    if (!GunPool.empty()) {
        // The old gun leaves the pool but is kept here until its put-down has played.
        // NewToChangeWeapon hides and searches the pool, so a gun left in it would vanish at once
        // or could be picked as the new one.
        WaitDesWeaponobj = GunPool[0];
        waiitani = GunPool[0] ? GunPool[0]->GetComponent<eng::Animator>() : nullptr;
        if (eng::Animator* w = waiitani.get()) w->SetTrigger("Tri_Fangxiaqiang");
        for (size_t i = 1; i < GunPool.size(); ++i)
            if (GunPool[i]) eng::Destroy(GunPool[i].get());
        GunPool.clear();
    }
    HeroWeaponInfo(GunID, true);
    mainId = NextChangeId;
    NextChangeId = GunID;
    // The animation wait limit counts game seconds, so the swap needs game time to be running.
    eng::Time::SetTimeScale(1);
    // Set before the routine starts, since the routine itself clears it at the end. CanChange goes
    // down with it and keeps cutgun out meanwhile.
    swapRunning_ = true;
    CanChange = false;
    StartRoutine("NewToChangeWeapon", NewToChangeWeapon(_gundata));
}

// Second half of TryOutNewWeapons: hide the new guns, wait for the put-down, destroy the old gun,
// then raise the new one and resume the parked action.
eng::Routine PlayerCon::NewToChangeWeapon(const GunData* dd) {
    for (auto& g : GunPool)
        if (g) g->SetActive(false);
    co_await WaitAnim(waiitani, "Fangxiaqiang", 0.95f, true);
    if (eng::GameObject* old = WaitDesWeaponobj.get()) eng::Destroy(old);
    WaitDesWeaponobj = nullptr;
    eng::GameObject* t = nullptr;
    const std::string want = dd ? GunTypeName(dd->gunType) : "";
    for (auto& g : GunPool)
        if (g && g->name == want) {
            t = g.get();
            break;
        }
    // If no gun bears the name of the wanted type, the first of the pool is used, so the player is
    // not left with every gun hidden.
    if (!t && !GunPool.empty()) t = GunPool[0].get();
    if (t) {
        anim = t->GetComponent<eng::Animator>();
        t->SetActive(true);
        if (eng::Animator* a = anim.get()) a->SetTrigger("Tri_Taiqiqiang");
        gunObj = t;
        // The resting pose is read from the new gun, replacing the pose of the one just destroyed.
        InitGunPos = t->transform().localPosition();
        InitGunRotate = t->transform().localEulerAngles();
    }
    co_await WaitAnim(anim, "Taiqiqiang", 0.95f, false);
    CanChange = true;
    swapRunning_ = false;
    // Leaving ToSwappedGuns in place would make RecoverInitialState return early with the action
    // still parked.
    _currState = _waitSate;
    RecoverInitialState();
    ShowBullets();
}

// Swaps within the pair of mainId and subId. The row is fetched before NextChangeId flips: with
// mainId 2, subId 5 and NextChangeId 5, gun 5 comes up and NextChangeId becomes 2.
void PlayerCon::cutgun() {
    if (!CanChange) return;
    CanChange = false;
    WaitChangeWeapon(Data::GetGunRow(NextChangeId));
    NextChangeId = NextChangeId == mainId ? subId : mainId;
}

void PlayerCon::WaitChangeWeapon(const GunData* dd) {
    if (isHuanDan) {
        StopRoutine("waitToHuanDan");
        isHuanDan = false;
    }
    if (isShotgunHuanDan) {
        StopRoutine("ShotgunWaitToHuanDan");
        isShotgunHuanDan = false;
    }
    // Sent while anim still belongs to the old gun; waitToChangeWeapon points anim at the new one
    // later.
    if (eng::Animator* a = anim.get()) a->SetTrigger("Tri_Fangxiaqiang");
    StopRoutine("waitToChangeWeapon");
    StartRoutine("waitToChangeWeapon", waitToChangeWeapon(dd));
}

eng::Routine PlayerCon::waitToChangeWeapon(const GunData* dd) {
    // The gun in hand stays for its put-down; the rest of the pool goes.
    if (!GunPool.empty()) {
        WaitDesWeaponobj = GunPool[0];
        waiitani = GunPool[0] ? GunPool[0]->GetComponent<eng::Animator>() : nullptr;
        for (size_t i = 1; i < GunPool.size(); ++i)
            if (GunPool[i]) eng::Destroy(GunPool[i].get());
        GunPool.clear();
    }
    if (dd) HeroWeaponInfo(dd->ID, false);
    if (IsSniper()) {
        EventManager::Broadcast(UIButtonEvent::ShowSniperImage, false);
        if (eng::Camera* cam = camera.get()) cam->fieldOfView = 60;
        Snipertime = 0;
    }
    // HeroWeaponInfo has already run at this point, so the statistics may belong to the new gun
    // while the old one is still being lowered.
    co_await WaitAnim(waiitani, "Fangxiaqiang", 0.95f, true);
    if (eng::GameObject* old = WaitDesWeaponobj.get()) eng::Destroy(old);
    WaitDesWeaponobj = nullptr;
    const std::string want = dd ? GunTypeName(dd->gunType) : "";
    eng::GameObject* t = nullptr;
    for (auto& g : GunPool) {
        if (!g) continue;
        // Only the first gun with the wanted name is shown; a second one of the same name stays
        // hidden.
        const bool it = !t && g->name == want;
        g->SetActive(it);
        if (it) t = g.get();
    }
    if (t) {
        gunObj = t;
        InitGunPos = t->transform().localPosition();
        InitGunRotate = t->transform().localEulerAngles();
        anim = t->GetComponent<eng::Animator>();
        if (eng::Animator* a = anim.get()) a->SetTrigger("Tri_Taiqiqiang");
    }
    co_await WaitAnim(anim, "Taiqiqiang", 0.95f, false);
    CanChange = true;
    _currState = Transition::NullTransition;
    RecoverInitialState();
    ShowBullets();
}

// ---------------------------------------------------------------- sniper scope

void PlayerCon::SniperShot(bool isDown) {
    if (isFire) return;
    Snipertime += eng::Time::timeScale();
    // The health bar follows the target of the last resolved aim.
    INpcTarget* enemy =
        iscollider ? BattleSeams::EnemyOf(hit.collider.get(), BattleSeams::Sight::Scope) : nullptr;
    if (isDown) {
        CastAimRay();
        if (hit.collider) {
            if (ShowGunbullet <= 0) {
                ToHuandan();
                isFire = false;
            } else {
                // Set only when the aim ray met a collider and the clip has rounds. A release
                // without it closes the scope and fires nothing.
                HasTarget = true;
                if (!isFieldPlaying && camera && camera->fieldOfView != 30) DoFieldOfView();
            }
        }
    } else {
        limit = currlimit = LimitFor(playerInfo->Sensitivity);
        // The tween must be stopped before the view is put back to 60 below, or it would go on
        // writing its own values over it.
        if (eng::Tween* t = Fieldtween.get()) t->Kill();
        isFieldPlaying = false;
        if (HasTarget) {
            iscollider = true;
            if (Snipertime >= 0.2f) {
                ToAttack();
                HasTarget = false;
            }
        }
        if (camera && camera->fieldOfView != 60) {
            EventManager::Broadcast(UIButtonEvent::ShowSniperImage, false);
            camera->fieldOfView = 60;
            Snipertime = 0;
        }
    }
    if (enemy && enemy->GetHp() > 0)
        if (UICon* ui = UICon::Instance()) ui->HpShow(enemy, hit.distance, false, true);
}

eng::Routine PlayerCon::waitToFreshSniperHp(INpcTarget*) {
    for (int i = 0; i < 4; ++i) co_await eng::Wait::Seconds(0.02f);
}

void PlayerCon::DoFieldOfView() {
    eng::Camera* cam = camera.get();
    if (!cam) return;
    // Holds SniperShot back from starting a second zoom. It is cleared on completion here, or by
    // SniperShot when the button is released early.
    isFieldPlaying = true;
    // The callbacks run after this method has returned, so they hold references and test them on
    // each use instead of relying on raw pointers.
    eng::Ref<eng::Camera> c(cam);
    eng::Ref<PlayerCon> self(this);
    Fieldtween = eng::Tweens::To([c] { return c ? c->fieldOfView : 60.0f; },
                                 [c](const float& v) {
                                     if (c) c->fieldOfView = v;
                                 },
                                 10.0f, 0.04f)
                     ->SetTarget(cam)
                     ->OnComplete([self] {
                         // The scope image appears only when the zoom has finished.
                         if (self) self->isFieldPlaying = false;
                         EventManager::Broadcast(UIButtonEvent::ShowSniperImage, true);
                     });
}

// ---------------------------------------------------------------- revive

void PlayerCon::Isresurgence(bool isresurgence) {
    if (!isresurgence) {
        if (IWaveControl* w = BattleSeams::Waves()) w->StopWave();
        ToDead();
        return;
    }
    StartRoutine("PlayerResurgence", PlayerResurgence());
}

// Restores full health and a full clip at once, without taking a spare magazine, and reports the
// revive to the game one second later.
eng::Routine PlayerCon::PlayerResurgence() {
    eng::Time::SetTimeScale(1);
    IPlayerBody* body = Body();
    if (body) body->SetHp(body->MaxHp());
    ShowGunbullet = Gunbullet;
    // Sent after SetHp so that listeners receive the restored values.
    if (body) EventManager::Broadcast(UIButtonEvent::PlayerHp, body->Hp(), body->GetHpRo());
    if (UICon* ui = UICon::Instance()) ui->UpDataBulletCount(ShowGunbullet, Gunbullet);
    co_await eng::Wait::Seconds(1);
    if (GameMananger* gm = GameMananger::_instance.get()) gm->_IsResurgence = true;
    if (UICon* ui = UICon::Instance()) ui->ShowHpTip(0);
}

// ---------------------------------------------------------------- gun actions

void PlayerCon::ToIdle() {
    eng::Log::Info("ToIdle");
    CutGunAni(Transition::ToDaiji);
}

void PlayerCon::ToRun() {
    CutGunAni(Transition::ToRun);
}

void PlayerCon::ToDead() {
    // Two causes of death in one battle (the escort falling as the countdown
    // runs out) must not run the death sequence twice.
    if (isDead || deathStarted_) return;
    // Set before the transition, so a call that comes back here from inside it is turned away too.
    deathStarted_ = true;
    fsm->PerformTransition(Transition::ToDead);
}

// Every request to idle or run passes through here and is either shown now or parked in _waitSate.
// Only the latest parked request survives: ToRun followed by ToDaiji during a reload leaves
// ToDaiji.
void PlayerCon::CutGunAni(Transition tranId) {
    if (_currState == Transition::ToKaiqiangdanfa || _currState == Transition::ToSwappedGuns) {
        _waitSate = tranId;
        return;
    }
    if (_currState == Transition::ToHuandan) {
        _waitSate = tranId;
        eng::Animator* a = anim.get();
        // The reload is running but its animation is not showing, so the trigger is sent again.
        // Otherwise waitToHuanDan could only end its wait through the time limit.
        if (a && !a->GetCurrentAnimatorStateInfo().IsName("Huandan") &&
            !a->GetCurrentAnimatorStateInfo().IsName("HuandanStart"))
            a->SetTrigger("Tri_Huandan");
        return;
    }
    UICon* ui = UICon::Instance();
    // playerInfo is read without a test here, so it must be set whenever _gundata is.
    const bool emptyClip = _gundata && _gundata->ID != playerInfo->HandB && ShowGunbullet <= 0;
    if (emptyClip || (ui && ui->_isClickHuanDan)) {
        _waitSate = tranId;
        return;
    }
    _currState = tranId;
    _waitSate = Transition::NullTransition;
    CutAni();
}

// Turns _currState into an animator trigger. Only ToRun and ToDaiji have one here; any other value
// leaves the animation alone.
void PlayerCon::CutAni() {
    eng::Animator* a = anim.get();
    if (!a) return;
    if (!a->created()) {
        aniBeforeGunReady_ = true;
        return;
    }
    UICon* ui = UICon::Instance();
    if (_currState == Transition::ToRun) {
        if (!(ui && ui->_isClickHuanDan)) a->SetTrigger("Tri_Run");
    } else if (_currState == Transition::ToDaiji) {
        a->SetTrigger("Tri_Daiji");
    }
}

// Resumes the parked action once a shot, reload or swap is over. Callers ending a reload or swap
// must change _currState first.
void PlayerCon::RecoverInitialState() {
    if (_waitSate != Transition::NullTransition) {
        if (_currState == Transition::ToHuandan || _currState == Transition::ToSwappedGuns) return;
        const Transition w = _waitSate;
        // Overwritten before CutGunAni runs, so a finished firing state cannot park the action
        // again. An empty clip still can, and the action then returns to _waitSate.
        _currState = w;
        _waitSate = Transition::NullTransition;
        CutGunAni(w);
        return;
    }
    // With nothing parked, the current state is requested again; NullTransition passes through
    // without any trigger.
    CutGunAni(_currState);
}

// Acts on the animator in anim alone, which during a put-down may still be the old gun's.
void PlayerCon::ClearAllTrigger() {
    eng::Animator* a = anim.get();
    if (!a) return;
    for (const char* t :
         {"Tri_Daiji", "Tri_Huandan", "Tri_Kaiqiang", "Tri_Fangxiaqiang", "Tri_Taiqiqiang", "Tri_Run"})
        a->ResetTrigger(t);
}
