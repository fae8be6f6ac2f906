/*
 * Runs the player's guns: it builds the state machine, equips the guns, turns the view from the
 * pointer and fires. OnCreate prepares the machine and the guns before OnStart connects the
 * interface and sets the aim limit. HeroWeaponInfo reads the gun's row and stats, then has Init
 * make the models and GetNewBulletPo find the muzzle parts. From then on each fixed step casts a
 * ray through the screen's centre, and a held pointer turns the view and, outside a reload, fires.
 * The methods share _gundata, GunPool and the last hit.
 */
#include "game/battle/player/PlayerCon.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectLayout.h"
#include "game/battle/BattleSettingsLink.h"
#include "game/battle/body/PlayerAuxiliary.h"
#include "game/battle/display/UICon.h"
#include "game/battle/hero/SkillMananger.h"
#include "game/battle/player/DaijiState.h"
#include "game/battle/player/DeadState.h"
#include "game/battle/player/HuandanState.h"
#include "game/battle/player/KaiqiangdanfaState.h"
#include "game/battle/player/SwappedGunsState.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PlayerInfo.h"
#include "game/core/ResourceMananger.h"
#include "game/core/ResourcesPool.h"
#include "game/core/SaveManangr.h"
#include "game/core/services/CoreServices.h"

eng::Ref<PlayerCon> PlayerCon::_instance;

namespace {
constexpr float kAimRayLength = 100000;
constexpr int kAimLayerMask = 256;

eng::Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}
}  // namespace

void PlayerCon::Fields(eng::FieldList<PlayerCon>& f) {
    EW_FIELDS(f, PlayerCon, camera, RotateTrans);
}
EW_COMPONENT(PlayerCon);

// The integer division drops the last digit, so the limit moves in steps of ten: 47 gives 2 * 4 +
// 4 = 12, and 50 gives 14.
float PlayerCon::LimitFor(int sensitivity) {
    return static_cast<float>(2 * (sensitivity / 10) + 4);
}

IPlayerBody* PlayerCon::Body() const {
    return gameObject()->GetComponent<IPlayerBody>();
}

bool PlayerCon::IsSniper() const {
    return _gundata && _gundata->gunProp == GunProp::sniper;
}
bool PlayerCon::IsShotgun() const {
    return _gundata && _gundata->gunProp == GunProp::shotgun;
}
bool PlayerCon::HeroMode() const {
    GameMananger* gm = GameMananger::_instance.get();
    return gm && gm->gameType == ClassEnum::GameType::Hero;
}

// ---------------------------------------------------------------- life cycle

void PlayerCon::OnCreate() {
    _instance = this;
    BattleSettingsLink::Install();
    isTryOutGun = false;
    tri_Daiji = eng::Animator::StringToHash("Tri_Daiji");
    tri_Kaiqiang = eng::Animator::StringToHash("Tri_Kaiqiang");
    tri_Huandan = eng::Animator::StringToHash("Tri_Huandan");
    tri_Fangxiaqiang = eng::Animator::StringToHash("Tri_Fangxiaqiang");
    tri_Taiqiqiangs = eng::Animator::StringToHash("Tri_Taiqiqiang");
    tri_Run = eng::Animator::StringToHash("Tri_Run");
    tri_HuandanStart = eng::Animator::StringToHash("Tri_HuandanStart");
    tri_HuandanEnd = eng::Animator::StringToHash("Tri_HuandanEnd");
    GameMananger* gm = GameMananger::_instance.get();
    if (gm) {
        // Other modes allow the camera to turn at once. Hero mode leaves that flag alone and
        // fetches the hero's data, which HeroWeaponInfo needs further down.
        if (gm->gameType != ClassEnum::GameType::Hero)
            gm->IsOpenCamearRo = true;
        else
            heroData = CoreServices::HeroChain().HeroData();
    }
    RegisterEevt();
    if (gm) {
        gm->LastEnterTime = eng::Time::realtimeSinceStartup();
        gm->GiveEquipNum = 0;
        gm->EquipIsFull = false;
    }
    // Has to be set before the guns are equipped: HeroWeaponInfo and Init read the saved guns
    // through it without a null test.
    playerInfo = &SaveManangr::Get()->PlayerInfo();
    OnAddFsm();
    // Found before the guns are made, because Init hangs them here; without this node they hang on
    // the controller itself.
    if (eng::Transform* t = transform().Find("Rotate/GunPosition")) gunPosition = t->gameObject();
    // A trial gun paid for after the last battle is this battle's gun in hand.
    const int trial = CoreServices::Arsenal().TakePendingTrialGun();
    // Set before equipping: the muzzle colour is chosen while the gun is made.
    isTryOutGun = trial != 0;
    HeroWeaponInfo(trial, trial != 0);
    NextChangeId = playerInfo->HandB;
}

void PlayerCon::OnStart() {
    limit = currlimit = LimitFor(playerInfo->Sensitivity);
    EventManager::Send("TouchUp");
    EventManager::AddEvent<int>(UIButtonEvent::TryOutNewWeapons, this,
                                [this](int id) { TryOutNewWeapons(id); });
    EventManager::AddEvent<bool>(UIButtonEvent::Isresurgence, this, [this](bool b) { Isresurgence(b); });
    if (UICon* ui = UICon::Instance()) {
        if (eng::Transform* parent = ui->transform().parent())
            if (eng::Transform* cam = parent->Find("UICamera"))
                UICamera = cam->gameObject()->GetComponent<eng::Camera>();
        rect = ui->gameObject();
        _shootRect = ui->ShootRect;
    }
    if (ResourcesPool* pool = ResourcesPool::Get()) {
        pool->RemoveDesBullet();
        pool->RemoveDesHuoJianList();
    }
    if (aniBeforeGunReady_) {
        aniBeforeGunReady_ = false;
        CutAni();
    }
    // Escort scenes point the enemies at the escorted character instead.
    ShotTran = gameObject();
    GameMananger* gm = GameMananger::_instance.get();
    const ::SceneData* row = Data::GetSceneData(gm ? gm->SceneIndex : 0);
    if (row && row->SceneType == 1)
        if (PlayerAuxiliary* escorted = PlayerAuxiliary::_instance.get()) {
            ShotTran = escorted->gameObject();
            escorted->Info(row->Type);
        }
}

void PlayerCon::OnDestroy() {
    DesEvent();
    // Cleared only while it still names this controller, so one created in the meantime stays
    // reachable.
    if (_instance.get() == this) _instance = nullptr;
}

void PlayerCon::RegisterEevt() {
    EventManager::Register("btn_HuandanDown", this, &PlayerCon::OnClickHuandanButton);
    EventManager::Register("btn_SwappedGunsDown", this, &PlayerCon::OnClickSwappedGunsButton);
}

void PlayerCon::DesEvent() {
    EventManager::UnRegister("btn_HuandanDown", this, &PlayerCon::OnClickHuandanButton);
    EventManager::UnRegister("btn_SwappedGunsDown", this, &PlayerCon::OnClickSwappedGunsButton);
    EventManager::Removemag(UIButtonEvent::TryOutNewWeapons);
    EventManager::Removemag(UIButtonEvent::Isresurgence);
}

void PlayerCon::OnAddFsm() {
    fsm = std::make_unique<FSMSystem>();
    fsm->playerCon = this;
    // Idle comes first because AddState makes the first state current and runs its entering hook.
    // That happens inside OnCreate, before the guns are made.
    fsm->AddState(std::make_unique<DaijiState>(this));
    fsm->AddState(std::make_unique<KaiqiangdanfaState>(this));
    fsm->AddState(std::make_unique<HuandanState>(this));
    fsm->AddState(std::make_unique<SwappedGunsState>(this));
    fsm->AddState(std::make_unique<DeadState>(this));
}

// Takes over a changed sensitivity. currlimit is the base value, and limit is the working one that
// OnFixedUpdate derives from it at each step.
void PlayerCon::SetLimit() {
    limit = currlimit = LimitFor(playerInfo->Sensitivity);
}

// ---------------------------------------------------------------- guns in hand

void PlayerCon::HeroWeaponInfo(int GunId, bool IsTryOut) {
    if (GunId == 0) GunId = playerInfo->HandA;
    mainId = GunId;
    subId = NextChangeId = playerInfo->HandB;
    _gundata = Data::GetGunRow(mainId);
    if (!_gundata) {
        // A save naming a gun the table lacks would leave the battle without a gun.
        eng::Log::Error("PlayerCon: the gun table has no row " + std::to_string(mainId) + "; using gun " +
                        std::to_string(kFallbackGunId));
        mainId = kFallbackGunId;
        _gundata = Data::GetGunRow(mainId);
        if (!_gundata) {
            eng::Log::Error("PlayerCon: the gun table has no row " + std::to_string(kFallbackGunId) +
                            " either");
            return;
        }
    }
    const IArsenalLink::GetGunData stats = CoreServices::Arsenal().M_GetGunData(mainId, IsTryOut);
    Gunbullet = stats.bulletcount;
    Gundamage = stats.damage;
    critEquipAdd = stats.critEquipAdd;
    if (HeroMode()) {
        // The damage skill adds its share of this gun's own damage, per pick.
        if (::SkillBasic* more = Skill::SkillMananger::GetSkillobj(::SkillType::AddDamage)) {
            const float n0 = more->GetaddData().empty() ? 0 : static_cast<float>(more->GetaddData()[0]);
            // With a damage of 40, a share of 10 and two picks this adds 40 * (0.1 * 2) = 8,
            // giving 48.
            Gundamage += Gundamage * (n0 / 100 * static_cast<float>(more->GetCount()));
        }
    }
    if (HeroMode() && heroData) {
        // A stored bullet count replaces the gun's own. When none is stored, one unit of
        // bulletcount is spent to store the current one: with 30 bullets and a bulletcount of 2,
        // it stores 30 and leaves 1.
        if (heroData->WeaponBulletCount > 0) {
            Gunbullet = static_cast<int>(heroData->WeaponBulletCount);
        } else if (heroData->bulletcount >= 1) {
            heroData->WeaponBulletCount = static_cast<float>(Gunbullet);
            heroData->bulletcount -= 1;
        }
    }
    ShowGunbullet = Gunbullet;
    if (UICon* ui = UICon::Instance()) ui->UpDataBulletCount(Gunbullet, Gunbullet);
    shakeTime = (_gundata->gunProp == GunProp::shotgun || _gundata->gunProp == GunProp::sniper) ? 100 : 20;
    Init();
    ShakeInit(*_gundata);
    // Guns 13 to 18 have their muzzle parts looked up by fixed paths; the others go through the
    // search of the bones.
    GetNewBulletPo(GunPool.empty() ? nullptr : GunPool[0].get(), _gundata->FirePointNum,
                   _gundata->ID >= 13 && _gundata->ID <= 18);
}

// Makes the main gun and then HandB, in that order because HeroWeaponInfo takes the first entry of
// GunPool as the gun in hand. Both are made through the same steps, but only the main one is left
// active.
void PlayerCon::Init() {
    auto make = [this](int id) -> eng::GameObject* {
        const GunData* row = Data::GetGunRow(id);
        // The main gun's row is known to exist by now, but HandB has not been checked, so its
        // fallback happens here.
        if (!row) row = Data::GetGunRow(kFallbackGunId);
        if (!row) return nullptr;
        eng::GameObject* parent = gunPosition.get() ? gunPosition.get() : gameObject();
        eng::GameObject* g = nullptr;
        if (eng::Prefab p = ResourceMananger::GetWeaponPrefab(row->HeroesName); p.valid())
            g = eng::Instantiate(p, parent);
        if (!g) {
            // Without its model the gun still works as a bare object: no
            // animation to wait for, its own position as the muzzle.
            eng::Log::Error("PlayerCon: no model '" + row->HeroesName + "'");
            g = eng::GameObject::Create("", parent);
        }
        g->name = GunTypeName(row->gunType);
        GunPool.push_back(g);
        return g;
    };
    eng::GameObject* a = make(mainId);
    if (a) a->SetActive(true);
    eng::GameObject* b = make(playerInfo->HandB);
    if (b) b->SetActive(false);
    if (a) {
        // The pose is stored while the gun is freshly made, before a shot can move it.
        InitGunPos = a->transform().localPosition();
        InitGunRotate = a->transform().localEulerAngles();
        anim = a->GetComponent<eng::Animator>();
        gunObj = a;
    }
}

// Finds the muzzle points, flash effects and light of one gun and colours them by its grade. The
// lists are emptied before the null test, so a null gun leaves none of the previous gun's parts
// behind. The parts looked up are optional, and a gun without a fire spot uses itself as the
// muzzle.
void PlayerCon::GetNewBulletPo(eng::GameObject* tf, int num, bool needChange) {
    BulletPosPool.clear();
    FireEffectList.clear();
    FireTime = 0;
    pointLight = nullptr;
    if (!tf) return;
    if (needChange) {
        if (eng::Transform* t = tf->transform().Find("BSP_rig/BSP_rig_Gun/FIRESPOT"))
            BulletPosPool.push_back(t->gameObject());
        if (eng::Transform* t = tf->transform().Find("BSP_rig/BSP_rig_Gun/MuzzleFlashEffect"))
            if (auto* ps = t->gameObject()->GetComponent<eng::ParticleSystem>()) FireEffectList.push_back(ps);
        if (eng::Transform* t = tf->transform().Find("BSP_rig/BSP_rig_Gun/Light"))
            pointLight = t->gameObject()->GetComponent<MuzzleLight>();
    } else {
        if (eng::Transform* t = tf->transform().Find("Light"))
            pointLight = t->gameObject()->GetComponent<MuzzleLight>();
        int i = 0, j = 0;
        bool done = false;
        for (int c = 0; c < tf->transform().childCount() && !done; ++c) {
            eng::Transform* bone = tf->transform().GetChild(c);
            // Only direct children with Bone0 in their name are searched, and of those only their
            // own direct children.
            if (bone->gameObject()->name.find("Bone0") == std::string::npos) continue;
            for (int d = 0; d < bone->childCount(); ++d) {
                eng::GameObject* g = bone->GetChild(d)->gameObject();
                if (g->name == "FIRESPOT") {
                    BulletPosPool.push_back(g);
                    ++i;
                } else if (g->name == "Point001") {
                    if (eng::Transform* fx = g->transform().Find("MuzzleFlashEffect"))
                        if (auto* ps = fx->gameObject()->GetComponent<eng::ParticleSystem>())
                            FireEffectList.push_back(ps);
                    // Counted even when no flash effect hangs below it, so a missing effect does
                    // not keep the search from ending.
                    ++j;
                }
                // With num at 2 the search ends once two fire spots and two flash points have been
                // met, whichever bones they came from.
                if (i >= num && j >= num) {
                    done = true;
                    break;
                }
            }
        }
    }
    if (BulletPosPool.empty()) {
        // Tracers need somewhere to start; the gun itself will do.
        eng::Log::Error("PlayerCon: the gun '" + tf->name + "' has no muzzle point");
        BulletPosPool.push_back(tf);
    }
    // This fully transparent black remains for a missing row or a grade outside 1 to 4.
    eng::Color c{0, 0, 0, 0};
    const GunData* row = _gundata ? Data::GetGunRow(_gundata->ID) : nullptr;
    switch (row ? row->Grade : 0) {
        case 1:
            c = GetGunColor(Rgb(255, 150, 66), Rgb(255, 78, 23));
            break;
        case 2:
            c = GetGunColor(Rgb(95, 255, 42), Rgb(18, 202, 19));
            break;
        case 3:
            c = GetGunColor(Rgb(150, 59, 255), Rgb(255, 30, 217));
            break;
        case 4:
            c = GetGunColor(Rgb(12, 158, 255), Rgb(5, 27, 255));
            break;
        default:
            break;
    }
    if (MuzzleLight* l = pointLight.get()) {
        l->color = c;
        l->range = 0.1f;
    }
    for (auto& fx : FireEffectList)
        if (fx) fx->startColor = c;
}

// Answers the second colour for a trial gun, or for a saved weapon of level 50 or more. At level
// 49, or when the gun is not among the saved weapons, the first colour is used.
eng::Color PlayerCon::GetGunColor(eng::Color color, eng::Color color1) const {
    if (isTryOutGun) return color1;
    if (_gundata && playerInfo)
        for (const auto& w : playerInfo->weaponDatas)
            if (w.id == _gundata->ID && w.lv >= 50) return color1;
    return color;
}

void PlayerCon::HeroCurData() {
    GetSeckillBasic();
    // The damage skill is read when a gun is taken: take the gun in hand again
    // so a pick made at this level's start counts from its first shot.
    if (!Skill::SkillMananger::GetSkillobj(::SkillType::AddDamage)) return;
    for (auto& g : GunPool)
        if (eng::GameObject* o = g.get()) eng::Destroy(o);
    // Init appends to the pool, so without this the destroyed gun's entry would still be the first
    // and would be taken as the gun in hand.
    GunPool.clear();
    HeroWeaponInfo(0, false);
}

void PlayerCon::GetSeckillBasic() {
    // Looked up by type each time rather than kept: a new run replaces the list.
    ::SkillBasic* s = Skill::SkillMananger::GetSkillobj(::SkillType::Seckill);
    // Activated only when the skill goes from absent to present. The flag falls again once the
    // skill is gone, so a later run can activate it anew.
    if (s && !seckillFound_) s->Activate();
    seckillFound_ = s != nullptr;
}

// ---------------------------------------------------------------- aiming

void PlayerCon::CastAimRay() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) cam = camera.get();
    hasHit = false;
    if (!cam) return;
    const eng::Vec2 centre(static_cast<float>(eng::Screen::width() / 2),
                           static_cast<float>(eng::Screen::height() / 2));
    eng::RaycastHit h;
    hasHit = eng::Physics::Raycast(cam->ScreenPointToRay(centre), h, kAimRayLength, kAimLayerMask);
    // A miss blanks the stored hit, so RayCon does not read the collider of an earlier one.
    hit = hasHit ? h : eng::RaycastHit{};
}

void PlayerCon::OnFixedUpdate() {
    if (HeroMode()) Skill::SkillMananger::OnUpdate();
    CastAimRay();
    // The view turns at half speed while the aim rests on something: a limit of 14 becomes 7. The
    // ray must be cast before this, and the turning below uses the result.
    limit = hasHit ? currlimit * 0.5f : currlimit;
    if (UICon* ui = UICon::Instance()) ui->OpenHitNpcSinght(hasHit);
    GameMananger* gm = GameMananger::_instance.get();
    if (gm && gm->IsOpenCamearRo) {
        if (gm->GetIsManual())
            NewPlayerRotate_Hard();
        else
            NewPlayerRotate();
    }
}

namespace {
// Converts a screen position into the rectangle's own coordinates; without a rectangle the screen
// position is used as it is.
eng::Vec3 LocalPointer(eng::GameObject* rect, eng::Vec2 screen) {
    eng::Vec2 local = screen;
    if (rect) eng::RectLayout::ScreenPointToLocalPoint(rect->transform(), screen, local);
    return {local.x, local.y, 0};
}
}  // namespace

// One pointer both aims and fires. Nothing is handled while the player is dead or the settings are
// open.
void PlayerCon::NewPlayerRotate() {
    GameMananger* gm = GameMananger::_instance.get();
    if (isDead || (gm && gm->IsSetting)) return;
    const eng::Vec2 pos = eng::Input::mousePosition();
    // Start and last point begin equal, so the step of the press itself does not turn the view.
    if (eng::Input::GetMouseButtonDownInStep(0)) StartPos = LastPos = LocalPointer(rect.get(), pos);
    if (eng::Input::GetMouseButtonInStep(0)) {
        const eng::Vec3 p = LocalPointer(rect.get(), pos);
        LastPos = p;
        SetRotate(StartPos, p);
        isTouchDown = true;
        EventManager::Send("touchDown");
        // A reload holds back the shot but not the turning above.
        if (!reloading()) {
            // A sniper gun is told of both the hold and the release through SniperShot, while the
            // other guns go through RayCon on every held step.
            if (IsSniper())
                SniperShot(true);
            else
                RayCon();
        }
    }
    if (eng::Input::GetMouseButtonUpInStep(0) && !eng::EventSystem::current().IsPointerOverGameObject(0)) {
        isTouchDown = false;
        if (IsSniper())
            SniperShot(false);
        else
            RecoverInitialState();
        EventManager::Send("TouchUp");
    }
}

void PlayerCon::NewPlayerRotate_Hard() {
    // The two-touch scheme is switched off in this game (GetIsManual answers
    // false); the one-pointer scheme covers both aiming and firing.
}

// Turns the view by the distance between the start point and the pointer. Both points come in by
// value, so moving StartPos on the first line does not change the drag measured below it.
void PlayerCon::SetRotate(eng::Vec3 star, eng::Vec3 last) {
    // The start point closes 45 percent of the gap at each step, so the turn eases out when the
    // pointer rests: a drag of 100 leaves 55, then 30.25.
    StartPos = star + 0.45f * (last - star);
    // The cap bounds the turn of a single step. At a limit of 14 a full 60 gives 60 / 120 * 14 = 7
    // degrees of pitch, and on the other axis 14 * 60 / 160 = 5.25 degrees of yaw.
    reduceY = std::clamp(star.y - last.y, -60.0f, 60.0f);
    reduceX = std::clamp(star.x - last.x, -60.0f, 60.0f);
    Xrotate = star.y == last.y ? 0 : reduceY / 120 * limit;
    Yrotate = star.x == last.x ? 0 : limit * reduceX / -160;
    eng::Camera* cam = camera.get();
    if (!cam) return;
    const eng::Vec3 e = cam->transform().localEulerAngles();
    // The angles are treated as running from 0 to 360, so 350 stands for -10. Past 30 degrees
    // either way only a turn back towards the centre passes, which means the step that crosses the
    // bound can overshoot it a little.
    if (e.x >= 30 && e.x < 180) {
        if (Xrotate > 0) Xrotate = 0;
        if (Xrotate < -30) Xrotate = -30;
    } else if (e.x > 180 && e.x < 330) {
        if (Xrotate < 0) Xrotate = 0;
        if (Xrotate > 30) Xrotate = 30;
    }
    // The same rule for yaw, with a bound of 40 degrees: at 45 a step of 5 becomes 0, while -5
    // passes.
    if (e.y >= 40 && e.y < 180) {
        if (Yrotate > 0) Yrotate = 0;
        if (Yrotate < -40) Yrotate = -40;
    } else if (e.y > 180 && e.y < 320) {
        if (Yrotate < 0) Yrotate = 0;
        if (Yrotate > 40) Yrotate = 40;
    }
    const eng::Vec3 add(Xrotate, Yrotate, 0);
    cam->transform().SetLocalEulerAngles(e + add);
    // RotateTrans gets the same limited step as the camera, so the two turn together.
    if (eng::GameObject* r = RotateTrans.get())
        r->transform().SetLocalEulerAngles(r->transform().localEulerAngles() + add);
}

void PlayerCon::RayCon() {
    // Cast again because SetRotate has just turned the view since the ray at the start of the
    // step; the shot must use the new aim.
    CastAimRay();
    iscollider = hasHit;
    eng::Collider* col = hit.collider.get();
    if (col) {
        INpcTarget* enemy = BattleSeams::EnemyOf(col);
        UICon* ui = UICon::Instance();
        // The drone is recognised by its object's name and asks HpShow for the other pair of
        // flags.
        if (col->name() == "无人机") {
            if (ui && enemy) ui->HpShow(enemy, hit.distance, true, false);
        } else if (ui && enemy) {
            ui->HpShow(enemy, hit.distance, false, true);
        }
    }
    GameMananger* gm = GameMananger::_instance.get();
    // A shot is fired on a miss too; the argument only tells DoFire whether something was hit.
    // Without a game manager the gun still fires.
    if (!gm || !gm->GetIsManual()) DoFire(iscollider);
}
