#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Tween.h"
#include "engine/physics/RaycastHit.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/player/FSMSystem.h"
#include "game/battle/player/MuzzleLight.h"
#include "game/battle/player/Transition.h"
#include "game/core/ClassEnum.h"
#include "game/core/TableRows.h"

class PlayerInfo;

// The gun controller of a battle, on the player object: the gun in hand and
// the swap gun, aiming by drag, the centre aim ray, firing, reloading,
// swapping, the sniper scope, the revive answer and the player's state
// machine. Published in _instance while its object lives.
class PlayerCon : public eng::Behaviour {
public:
    static eng::Ref<PlayerCon> _instance;
    static PlayerCon* Instance() { return _instance.get(); }

    // An animation wait gives up after this long (game seconds) and the
    // action carries on, so a model without the state cannot hang the gun.
    static constexpr float kAnimWaitLimit = 3.0f;
    // The gun used when a row or model of the saved gun is missing.
    static constexpr int kFallbackGunId = 13;

    // ---- life cycle ----
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;
    static void Fields(eng::FieldList<PlayerCon>& f);

    // ---- set-up, guns in hand and aiming ----
    eng::GameObject* GetShotTran() const { return ShotTran.get(); }
    float GetDamage() const { return Gundamage; }
    void GetDamage(float v) { Gundamage = v; }
    void GetButtlePos(eng::GameObject* pos) { BulletPos = pos; }
    void SetLimit();
    void HeroWeaponInfo(int GunId, bool IsTryOut);
    void Init();
    void GetNewBulletPo(eng::GameObject* tf, int num, bool needChange);
    eng::Color GetGunColor(eng::Color color, eng::Color color1) const;
    void HeroCurData();
    void GetSeckillBasic();
    void RayCon();
    void NewPlayerRotate();
    void NewPlayerRotate_Hard();
    void SetRotate(eng::Vec3 star, eng::Vec3 last);
    void OnAddFsm();
    void RegisterEevt();
    void DesEvent();
    void CollocationRoData(float /*time*/) {}

    // ---- firing ----
    void DoFire(bool iscollider);
    void ToAttack();
    void Fire();
    void ToDamage(const eng::RaycastHit& raycastHit);
    void BulletFly(eng::GameObject* tt, const eng::RaycastHit& ray, int num, bool needDamage);
    // Resolves a tracer's arrival: crit draw, damage to the part or enemy.
    void ResolveHit(const eng::RaycastHit& ray);
    void ShakeInit(const GunData& gun);
    void CameraShake();
    void gunRecover(eng::GameObject* go, eng::Vec3 Pos, eng::Vec3 rota);
    void CamearShakePos();
    void StopRecover();
    // Takes a kick of the aim (EulerXAdd) back over 0.3 s and three frames.
    void RecoverTranEuler();
    eng::Routine waitToRecoverTranEuler();
    // After 0.02 s the turn node turns by v more.
    eng::Routine waitToLetTransRotate(eng::Vec3 v);

    // ---- reload, swap, scope, revive ----
    void OnClickHuandanButton(const std::any& data);
    void ToHuandan();
    void HuanDan();
    void OnClickSwappedGunsButton(const std::any& data);
    void TryOutNewWeapons(int GunID);
    // The swap at the guns' own statistics: the gun of NextChangeId comes up and
    // NextChangeId turns to the other gun of the pair.
    void cutgun();
    void WaitChangeWeapon(const GunData* dd);
    eng::Routine waitToChangeWeapon(const GunData* dd);
    void SniperShot(bool isDown);
    // Waits 0.02 s four times.
    eng::Routine waitToFreshSniperHp(INpcTarget* npcBasic);
    void DoFieldOfView();
    void Isresurgence(bool isresurgence);

    // ---- gun actions ----
    void ToIdle();
    void ToRun();
    void ToDead();
    void CutGunAni(Transition tranId);
    void CutAni();
    void RecoverInitialState();
    void ClearAllTrigger();

    // The aim speed for a saved sensitivity.
    static float LimitFor(int sensitivity);
    eng::Animator* Anim() const { return anim.get(); }
    FSMSystem& Fsm() { return *fsm; }
    IPlayerBody* Body() const;
    bool reloading() const { return isHuanDan || isShotgunHuanDan; }
    bool swapping() const { return swapRunning_; }

    // ---- fields ----
    bool isDead = false;
    eng::Ref<eng::Camera> camera;
    eng::Ref<eng::GameObject> RotateTrans;
    eng::Ref<eng::Camera> UICamera;
    eng::Ref<eng::GameObject> rect;
    eng::Ref<eng::GameObject> _shootRect;
    std::vector<eng::Ref<eng::GameObject>> GunPool;
    eng::RaycastHit hit;
    bool hasHit = false;  // the latest aim ray met a collider
    bool iscollider = false;
    const GunData* _gundata = nullptr;
    int mainId = 0;
    int subId = 0;
    int NextChangeId = 2;
    bool isTouchDown = false;
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::GameObject> gunPosition;
    eng::Ref<eng::GameObject> BulletPos;
    std::vector<eng::Ref<eng::GameObject>> BulletPosPool;
    std::unique_ptr<FSMSystem> fsm;
    std::vector<eng::Ref<eng::ParticleSystem>> FireEffectList;
    eng::Ref<MuzzleLight> pointLight;
    int tri_Daiji = 0, tri_Kaiqiang = 0, tri_Huandan = 0, tri_Fangxiaqiang = 0, tri_Taiqiqiangs = 0,
        tri_Run = 0, tri_HuandanStart = 0, tri_HuandanEnd = 0;
    eng::Vec3 InitGunPos{0}, InitGunRotate{0};
    eng::Ref<eng::GameObject> gunObj;
    PlayerInfo* playerInfo = nullptr;
    float Gundamage = 0;
    float critEquipAdd = 0;      // the crit-damage bonus handed out with the gun in hand's statistics
    bool seckillFound_ = false;  // the instant-kill skill has had its first charge time
    int Gunbullet = 0;
    int ShowGunbullet = 0;
    int _RotateTouch = -1, _ShootTouch = -1;
    ClassEnum::HeroData* heroData = nullptr;
    eng::Ref<eng::GameObject> WaitDesWeaponobj;
    eng::Ref<eng::Animator> waiitani;
    bool isTryOutGun = false;
    eng::Ref<eng::GameObject> ShotTran;
    float AddShakeRange = 0, CameraShakeA = 0, ShakeReduceTime = 0, YmoveLimit = 0;
    int SmallRange = 1;
    int FireTime = 0;
    bool HasTarget = false;
    float Snipertime = 0;
    eng::Ref<eng::Tween> Fieldtween;
    bool isFieldPlaying = false;
    Transition _waitSate = Transition::NullTransition;
    Transition _currState = Transition::NullTransition;
    bool isHuanDan = false, isShotgunHuanDan = false;
    std::array<eng::Ref<eng::GameObject>, 6> transforms;
    eng::Vec3 rayPoint{0};
    float distance = 0, cirt = 1, ran = 0;
    eng::Vec3 StartPos{0}, LastPos{0};
    float reduceY = 0, reduceX = 0, Xrotate = 0, Yrotate = 0;
    float limit = 4.5f, currlimit = 0;
    bool CanChange = true;
    bool isFire = false;
    float EulerXAdd = 0;
    eng::Ref<eng::Tween> EulerTween;
    float addnum = 0, ranx = 0, rany = 0;
    std::int64_t shakeTime = 0;
    int index = 1;

private:
    eng::Routine waitToFire();
    eng::Routine waitToDownY(float y);
    eng::Routine StopCameraShake();
    eng::Routine waitToCloseLight();
    eng::Routine waitToHuanDan();
    eng::Routine ShotgunWaitToHuanDan();
    eng::Routine NewToChangeWeapon(const GunData* dd);
    eng::Routine PlayerResurgence();
    eng::Routine TracerHome(eng::Ref<eng::GameObject> tracer);
    // Waits until the animator is in the state with normalised time at or past
    // threshold (strictly past with strict), or the wait limit runs out.
    eng::Routine WaitAnim(eng::Ref<eng::Animator> a, std::string state, float threshold, bool strict);
    void CastAimRay();
    bool IsSniper() const;
    bool IsShotgun() const;
    bool HeroMode() const;
    void ShowBullets();
    void StopReloads();

    bool swapRunning_ = false;
    bool deathStarted_ = false;
    // The body sets the gun running while the level is still being made,
    // before the gun's animator has started: the state is shown once it has.
    bool aniBeforeGunReady_ = false;
};
