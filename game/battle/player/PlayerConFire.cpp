// Firing: when a shot starts, the shot routine, tracers, hits and the feel of a shot.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/physics/Collider.h"
#include "game/battle/display/UICon.h"
#include "game/battle/hero/SkillMananger.h"
#include "game/battle/player/PlayerCon.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PlayerInfo.h"
#include "game/core/ResourcesPool.h"
#include "game/core/services/CoreServices.h"

namespace {
// The flight object, the plain tween and the delayed call that stands in for a tracer share this
// time, so damage lands equally late whichever one runs.
constexpr float kTracerFlight = 0.07f;
constexpr float kTracerHome = 1.0f;  // a tracer stays visible this long before it returns to the pool
}  // namespace

// Sets the recoil numbers that waitToFire, CameraShake and waitToDownY read, so it has to run for
// a gun before that gun fires. SmallRange works as a divisor: 2 gives the heavy guns 25 drift
// frames, 1 gives the others 50.
void PlayerCon::ShakeInit(const GunData& gun) {
    const bool heavy = gun.gunProp == GunProp::shotgun || gun.gunProp == GunProp::sniper;
    CameraShakeA = heavy ? 0.5f : 0.2f;
    AddShakeRange = heavy ? 0.7f : 0.1f;
    ShakeReduceTime = heavy ? 0.3f : 0.2f;
    YmoveLimit = heavy ? 0.4f : 0.15f;
    SmallRange = heavy ? 2 : 1;
    shakeTime = heavy ? 100 : 20;
}

void PlayerCon::DoFire(bool isCollider) {
    if (isCollider && isTouchDown && hit.collider) ToAttack();
}

// Reload and swap block a shot, and isFire blocks a second one until waitToFire clears it. The
// transition is requested even for an empty gun, because the rounds are only checked in Fire.
void PlayerCon::ToAttack() {
    if (_currState == Transition::ToHuandan || _currState == Transition::ToSwappedGuns) return;
    if (isFire) return;
    fsm->PerformTransition(Transition::ToKaiqiangdanfa);
    Fire();
}

void PlayerCon::Fire() {
    if (ShowGunbullet > 0) {
        StartRoutine("waitToFire", waitToFire());
    } else {
        ToHuandan();
        isFire = false;
    }
}

namespace {
// Adds to the current local angles instead of setting them, so kicks from several callers pile up.
// Null is ignored, which lets callers pass a missing camera straight in.
void AddEuler(eng::GameObject* g, eng::Vec3 add) {
    if (g) g->transform().SetLocalEulerAngles(g->transform().localEulerAngles() + add);
}
}  // namespace

// Runs one shot from kick to cooldown. isFire is raised before the first wait and lowered on both
// ways out, so it spans the whole shot and keeps ToAttack from starting another.
eng::Routine PlayerCon::waitToFire() {
    addnum = 0;
    isFire = true;
    // A recovery still running from before would turn the view against the new kick.
    StopRecover();
    if (eng::Animator* a = anim.get()) a->SetTrigger("Tri_Kaiqiang");
    addnum = addnum - YmoveLimit;
    ranx = eng::Random::Range(-AddShakeRange, AddShakeRange);
    rany = eng::Random::Range(-AddShakeRange, AddShakeRange);
    // Camera and RotateTrans get the same random turn so that they stay aligned. CameraShake draws
    // a second pair below and adds it on top.
    AddEuler(camera ? camera->gameObject() : nullptr, {ranx, rany, 0});
    AddEuler(RotateTrans.get(), {ranx, rany, 0});
    // The drift of the previous shot is replaced, not joined; two running together would add their
    // steps each frame.
    StopRoutine("waitToDownY");
    StartRoutine("waitToDownY", waitToDownY(addnum));
    CameraShake();
    StartRoutine("waitToCloseLight", waitToCloseLight());
    for (auto& fx : FireEffectList)
        if (fx) fx->Play();
    UICon* ui = UICon::Instance();
    // In hero mode the gun with ID 13 spends no round and its counter reads 0 of 0; every other
    // case takes one round here, before the branch below tests what is left.
    if (HeroMode() && _gundata && _gundata->ID == 13) {
        if (ui) ui->UpDataBulletCount(0, 0);
    } else {
        ShowGunbullet -= 1;
        if (ui) {
            ui->sightBeadImageMovez();
            ui->UpDataBulletCount(ShowGunbullet, Gunbullet);
        }
    }
    if (GameMananger* gm = GameMananger::_instance.get()) gm->Vibrate(shakeTime);
    // Kept in a local so that a gun change during the waits cannot alter this shot's timing; 0.1
    // serves when there is no gun data.
    const float interval = _gundata ? _gundata->Interval : 0.1f;
    EventManager::Send("sightBeadBig");
    GameMananger* gm = GameMananger::_instance.get();
    // In the Start game type the shot needs iscollider; in other types ToDamage is called
    // regardless and itself drops a hit without a collider.
    if (iscollider || (gm && gm->gameType != ClassEnum::GameType::Start)) {
        const eng::RaycastHit copy = hit;
        ToDamage(copy);
    }
    // With rounds left the next shot is allowed slightly before the interval ends: an interval of
    // 0.1 waits 0.06 seconds. A sniper also returns to idle after each shot.
    if (ShowGunbullet > 0) {
        co_await eng::Wait::Seconds(interval - 0.04f);
        if (IsSniper()) {
            fsm->PerformTransition(Transition::ToDaiji);
            RecoverInitialState();
        }
        isFire = false;
        co_return;
    }
    co_await eng::Wait::Seconds(interval * 0.5f);
    // The state may have changed during the half interval, for example by death or a swap, so idle
    // is requested only if the fire state still holds.
    if (IsSniper() && fsm->CurrentStateID() == StateID::KaiqiangdanfaState) {
        fsm->PerformTransition(Transition::ToDaiji);
        RecoverInitialState();
    }
    // The last round is gone. Normal play reloads; a hero reloads while bulletcount is at least 1,
    // and otherwise an event asks for the other gun.
    if (!HeroMode()) {
        ToHuandan();
    } else if (heroData && heroData->bulletcount >= 1) {
        ToHuandan();
        if (UICon* u = UICon::Instance()) u->ResetSkillUiShow();
    } else {
        EventManager::Send("btn_SwappedGunsDown");
    }
    RecoverInitialState();
    // isFire stays up for one more frame, so the reload or swap requested above is under way
    // before ToAttack can pass its isFire test.
    co_await eng::Wait::NextFrame();
    isFire = false;
}

// Picks the muzzle and launches the tracers. With several muzzles FireTime walks round them: two
// give 0, 1, 0, 1. The range test before the index covers a pool that has become shorter than the
// stored FireTime.
void PlayerCon::ToDamage(const eng::RaycastHit& raycastHit) {
    if (!raycastHit.collider) return;
    if (BulletPosPool.size() > 1) {
        if (FireTime >= static_cast<int>(BulletPosPool.size())) FireTime = 0;
        BulletPos = BulletPosPool[static_cast<size_t>(FireTime)];
        FireTime = (FireTime + 1) % static_cast<int>(BulletPosPool.size());
    } else if (!BulletPosPool.empty()) {
        BulletPos = BulletPosPool[0];
    }
    ResourcesPool* pool = ResourcesPool::Get();
    auto take = [pool] { return pool ? pool->GetBullet(ClassEnum::BulletType::Bullet) : nullptr; };
    // A shotgun sends six tracers, but only the last carries damage, so one blast hurts once. The
    // transforms array therefore needs at least six slots.
    if (IsShotgun()) {
        for (int i = 0; i < 5; ++i) {
            eng::GameObject* t = take();
            transforms[static_cast<size_t>(i)] = t;
            BulletFly(t, raycastHit, 5, false);
        }
        eng::GameObject* last = take();
        transforms[5] = last;
        BulletFly(last, raycastHit, 5, true);
    } else {
        eng::GameObject* t = take();
        transforms[0] = t;
        BulletFly(t, raycastHit, 5, true);
    }
}

// Launches one tracer and arranges for damage on arrival. The tt pointer may be null; needDamage
// decides whether arrival calls ResolveHit.
void PlayerCon::BulletFly(eng::GameObject* tt, const eng::RaycastHit& ray, int num, bool needDamage) {
    rayPoint = ray.point;
    eng::Vec3 aim = ray.point;
    // Scatter grows with the distance to the object hit: at 10 units each of x and y shifts by up
    // to 0.2. It bends only the tracer, since damage uses the unshifted ray copied below.
    if (num != 1 && ray.gameObject()) {
        distance = glm::length(transform().position() - ray.gameObject()->transform().position());
        const float r = 0.02f * distance;
        const float dx = eng::Random::Range(-r, r);
        const float dy = eng::Random::Range(-r, r);
        aim = ray.point + eng::Vec3(dx, dy, 0);
    }
    rayPoint = aim;
    eng::Ref<PlayerCon> self(this);
    const eng::RaycastHit h = ray;
    // Arrival comes after this call has returned, so the callback owns a copy of the hit and
    // checks that the player still exists.
    auto arrive = [self, h, needDamage] {
        if (needDamage && self) self->ResolveHit(h);
    };
    // The hit marker appears at launch, ahead of the damage, and each tracer of a shotgun blast
    // triggers it.
    if (ray.collider)
        if (UICon* ui = UICon::Instance()) {
            ui->KillNpcImageCutRed(ray.collider->tag() == "Head");
            ui->OpenHitNpcSinght();
        }
    if (!tt) {
        // No tracer to show; the shot still lands when a tracer would have.
        eng::Log::Error("PlayerCon: the tracer pool gave nothing");
        eng::Tweens::DelayedCall(kTracerFlight, arrive)->SetTarget(this);
        return;
    }
    eng::GameObject* muzzle = BulletPos ? BulletPos.get() : gameObject();
    // Parenting to the muzzle with zero offsets puts the tracer at the barrel. It then moves to
    // the player's grandparent, so later gun movement does not drag it along.
    tt->transform().SetParent(&muzzle->transform(), false);
    tt->transform().SetLocalPosition(eng::Vec3(0));
    tt->transform().SetLocalEulerAngles(eng::Vec3(0));
    tt->SetActive(true);
    eng::Transform* level = transform().parent() ? transform().parent()->parent() : nullptr;
    tt->transform().SetParent(level, true);
    tt->transform().SetLocalScale(eng::Vec3(0.1f, 0.08f, 2));
    tt->transform().LookAt(rayPoint);
    const eng::Vec3 end = ray.collider ? rayPoint : ray.normal * 1000.0f;
    // A tracer with its own flight component takes over the movement and gets the arrival callback
    // only if something was hit; TracerHome is not started for it here.
    if (IBulletFlight* flight = tt->GetComponent<IBulletFlight>()) {
        flight->Move(end, kTracerFlight,
                     ray.collider ? std::function<void()>(arrive) : std::function<void()>());
        return;
    }
    eng::Ref<eng::GameObject> tracer(tt);
    eng::Tweens::Move(tt->transform(), end, kTracerFlight)
        ->SetEase(eng::Ease::Linear)
        ->OnComplete([arrive, tracer, self] {
            arrive();
            if (self && tracer) self->StartRoutine(self->TracerHome(tracer));
        });
}

// Hides the tracer before handing it back, so the pool receives an inactive object parented under
// itself. The reference is tested after the wait because the tracer may have been destroyed
// meanwhile.
eng::Routine PlayerCon::TracerHome(eng::Ref<eng::GameObject> tracer) {
    co_await eng::Wait::Seconds(kTracerHome);
    if (eng::GameObject* t = tracer.get()) {
        t->SetActive(false);
        if (ResourcesPool* pool = ResourcesPool::Get()) {
            t->transform().SetParent(&pool->transform(), false);
            pool->AddBulletObj(t, ClassEnum::BulletType::Bullet);
        }
    }
}

// Works out the damage of one landed shot and passes it to a weapon part or to the enemy that owns
// the collider. Anything else takes no damage.
void PlayerCon::ResolveHit(const eng::RaycastHit& ray) {
    eng::Collider* col = ray.collider.get();
    if (!col) return;
    ran = eng::Random::Range(0.0f, 100.0f);
    const std::vector<int>& talents = playerInfo->TalentLevelList;
    const float critLevel = talents.size() > 1 ? static_cast<float>(talents[1]) : 0.0f;
    // The second talent level is the critical chance in percent: at 15, a roll below 15 out of 100
    // succeeds. With Gundamage 10 and critEquipAdd 1, a critical deals 10 * 3 = 30.
    cirt = ran < critLevel ? 2 + critEquipAdd : 1;
    float damage = Gundamage * cirt;
    // The skill is consulted only when the shot hit something that can be hurt, so a shot at a
    // wall does not call OnExit. The factor applies after the critical: 30 becomes 3030.
    if (HeroMode() && (col->tag() == "Weapon" || BattleSeams::EnemyOf(col))) {
        // A charged instant-kill skill turns this hit into a kill.
        ::SkillBasic* s = Skill::SkillMananger::GetSkillobj(::SkillType::Seckill);
        if (s && s->OnExit()) damage *= 101;
    }
    if (col->tag() == "Weapon") {
        if (INpcPart* part = col->gameObject()->GetComponent<INpcPart>())
            part->WeaponHitDamage(damage, ray.point);
        // Returning here keeps a weapon hit from also hurting the enemy that carries it.
        return;
    }
    if (INpcTarget* enemy = BattleSeams::EnemyOf(col)) enemy->Damge(col->tag(), damage, ray.point);
}

// ---------------------------------------------------------------- feel of a shot

void PlayerCon::CameraShake() {
    float a = CameraShakeA;
    if (a < 0)
        a += 0.001f;
    else if (a == 0)
        a = 0.2f;
    else
        a -= 0.001f;
    CameraShakeA = a * static_cast<float>(index);
    index = -index;
    ranx = eng::Random::Range(-AddShakeRange, AddShakeRange);
    rany = eng::Random::Range(-AddShakeRange, AddShakeRange);
    AddEuler(camera ? camera->gameObject() : nullptr, {ranx, rany, 0});
    AddEuler(RotateTrans.get(), {ranx, rany, 0});
    if (eng::GameObject* g = gunObj.get()) {
        AddEuler(g, {ranx, rany, 0});
        g->transform().SetLocalPosition(g->transform().localPosition() +
                                        eng::Vec3(0.01f * ranx, 0.01f * rany, 0));
    }
    // Only one roll routine may run, because each one computes its step from the current
    // CameraShakeA.
    StopRoutine("StopCameraShake");
    // Pulls the gun back to its rest pose, so its kicks do not add up from shot to shot as the
    // view's do.
    gunRecover(gunObj.get(), InitGunPos, InitGunRotate);
    if (!IsSniper())
        if (eng::Camera* cam = camera.get()) {
            // Snaps the view in by half a degree and eases it back to 60, the value every shot
            // returns to. Snipers keep their current field of view.
            cam->fieldOfView = 59.5f;
            eng::Ref<eng::Camera> c(cam);
            eng::Tweens::To([c] { return c ? c->fieldOfView : 60.0f; },
                            [c](const float& v) {
                                if (c) c->fieldOfView = v;
                            },
                            60.0f, 0.1f)
                ->SetTarget(cam);
        }
    StartRoutine("StopCameraShake", StopCameraShake());
}

// Spreads the roll over steps of 0.02 seconds: a ShakeReduceTime of 0.3 gives 15 steps, 0.2 gives
// 10. With no steps the divisor falls back to 1.
eng::Routine PlayerCon::StopCameraShake() {
    const int times = static_cast<int>(ShakeReduceTime / 0.02f);
    const float step = CameraShakeA / static_cast<float>(times > 0 ? times : 1);
    for (int i = 0; i < times; ++i) {
        co_await eng::Wait::Seconds(0.02);
        if (eng::Camera* cam = camera.get()) {
            eng::Vec3 e = cam->transform().localEulerAngles();
            e.z -= step;
            cam->transform().SetLocalEulerAngles(e);
        }
    }
    if (eng::Camera* cam = camera.get()) {
        eng::Vec3 e = cam->transform().localEulerAngles();
        // Setting zero outright also clears roll left behind by a routine that a later shot
        // stopped.
        e.z = 0;
        cam->transform().SetLocalEulerAngles(e);
    }
}

// Both tweens last equally long, so turn and position reach the rest pose together.
void PlayerCon::gunRecover(eng::GameObject* go, eng::Vec3 Pos, eng::Vec3 rota) {
    if (!go) return;
    eng::Tweens::LocalRotate(go->transform(), rota, 0.1f);
    eng::Tweens::LocalMove(go->transform(), Pos, 0.1f);
}

// Drifts the view along x after the kick. A heavy gun passes -0.4: each step adds 0.05 for 25
// frames, 1.25 in all; a light one passes -0.15 and adds about 0.94 over 50 frames.
eng::Routine PlayerCon::waitToDownY(float y) {
    const float s = y * 0.125f;
    const int frames = 50 / std::max(1, SmallRange);
    for (int i = 0; i < frames; ++i) {
        AddEuler(camera ? camera->gameObject() : nullptr, {-s, 0, 0});
        AddEuler(RotateTrans.get(), {-s, 0, 0});
        co_await eng::Wait::EndOfFrame();
        co_await eng::Wait::NextFrame();
    }
}

// The light is fetched again after the wait, since it may be gone by then.
eng::Routine PlayerCon::waitToCloseLight() {
    if (MuzzleLight* l = pointLight.get()) l->on = true;
    co_await eng::Wait::Seconds(0.02);
    if (MuzzleLight* l = pointLight.get()) l->on = false;
}

// The z strength is zero, so the camera shakes sideways and up and down but not along its depth.
void PlayerCon::CamearShakePos() {
    if (eng::Camera* cam = camera.get())
        eng::Tweens::ShakePosition(cam->transform(), 0.4f, eng::Vec3(0.1f, 0.1f, 0), 10, 90, true)
            ->SetEase(eng::Ease::Linear);
}

// Stops both halves of what RecoverTranEuler starts: the tween on EulerXAdd and the routine
// turning the view.
void PlayerCon::StopRecover() {
    if (eng::Tween* t = EulerTween.get()) t->Kill();
    StopRoutine("waitToRecoverTranEuler");
}

void PlayerCon::RecoverTranEuler() {
    // Nothing in a battle sets EulerXAdd, so in play there is no kick to take back.
    if (EulerXAdd == 0) return;
    eng::Ref<PlayerCon> self(this);
    EulerTween = eng::Tweens::To([self] { return self ? self->EulerXAdd : 0.0f; },
                                 [self](const float& v) {
                                     if (self) self->EulerXAdd = v;
                                 },
                                 0.0f, 0.3f)
                     ->SetTarget(gameObject());
    StartRoutine("waitToRecoverTranEuler", waitToRecoverTranEuler());
}

// Takes back a twentieth of EulerXAdd per frame for three frames: a value of 2 gives 0.1 a frame,
// 0.3 in all.
eng::Routine PlayerCon::waitToRecoverTranEuler() {
    const float e = EulerXAdd * 0.25f / 5;
    for (int frame = 0; frame < 3; ++frame) {
        for (eng::Transform* t :
             {camera ? &camera->transform() : nullptr, RotateTrans ? &RotateTrans->transform() : nullptr})
            if (t) t->SetLocalEulerAngles(t->localEulerAngles() - eng::Vec3(e, 0, 0));
        co_await eng::Wait::NextFrame();
    }
}

// Looks RotateTrans up after the delay, so an object destroyed meanwhile is skipped.
eng::Routine PlayerCon::waitToLetTransRotate(eng::Vec3 v) {
    co_await eng::Wait::Seconds(0.02f);
    if (eng::GameObject* t = RotateTrans.get())
        t->transform().SetLocalEulerAngles(t->transform().localEulerAngles() + v);
}
