// The enemy's fire (bursts for common enemies, aimed single shots for elites),
// the player's hits on it, and its death.
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/display/UICon.h"
#include "game/battle/enemy/Bullet.h"
#include "game/battle/enemy/Npc.h"
#include "game/battle/level/Wave.h"
#include "game/battle/level/WaveMnanger.h"
#include "game/battle/player/PlayerCon.h"
#include "game/core/AudioMananger.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/ResourcesPool.h"
#include "game/core/TableRows.h"

namespace {
// Seconds between two bursts of a common enemy, counted from the last shot of a burst.
constexpr float kBurstPause = 3;
constexpr float kShotSpacing = 0.3f;

}  // namespace

void Npc::OnUpdate() {
    UpdateVisibility();
    if (!IsAttack) return;
    if (NpcType == ClassEnum::NpcType::Elite)
        EliteHit();
    else
        CommonHit();
}

void Npc::UpdateVisibility() {
    WaveMnanger* wm = WaveMnanger::_instance.get();
    eng::Camera* cam = eng::Camera::main();
    if (!wm || !cam) return;
    // Tests a point 1 above the enemy's origin, so the body decides rather than the feet.
    const eng::Vec3 v = cam->WorldToViewportPoint(transform().position() + eng::Vec3(0, 1, 0));
    // A point behind the camera can still project inside the 0 to 1 range, so z must be positive
    // as well.
    const bool now = !isDie && v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
    // Only a change reaches the wave manager, so the enemy is not added to the view list again
    // every frame.
    if (now == visible_) return;
    visible_ = now;
    if (now)
        wm->AddTrgetObjviewtargetList(gameObject());
    else
        wm->RemoveViewList(gameObject());
}

void Npc::CommonHit() {
    firingRate += eng::Time::deltaTime();
    // There is no pause until a first burst has been completed. During a burst firingRate keeps
    // growing and stays above the pause, so it never interrupts the shots.
    const float pause = EliteHitWaittime ? kBurstPause : 0;
    if (firingRate < pause) return;
    if (Hit(nPCData.damage / 10)) {
        EliteHitWaittime = true;
        firingRate = 0;
    }
}

bool Npc::Hit(float d) {
    // Each call adds one physics step, not the frame's time, so the shot spacing in seconds
    // follows the frame rate; the enemies' shot rhythm is tuned to that.
    waitime += eng::Time::fixedDeltaTime();
    // With a physics step of 0.02 a shot needs about 15 calls, which is 0.25 s at 60 frames a
    // second and 0.5 s at 30.
    if (waitime >= kShotSpacing && Bulletcount <= 4) {
        const eng::Vec3 offset(eng::Random::Range(-0.25f, 0.25f), eng::Random::Range(-0.25f, 0.25f),
                               eng::Random::Range(-0.25f, 0.25f));
        return BulletMove(d, offset);
    }
    return false;
}

// Fires one shot and returns true when it was the fourth of a burst, which tells CommonHit to
// start the pause. If no projectile can be had it returns false and leaves the counters alone, so
// the shot is tried again.
bool Npc::BulletMove(float d, const eng::Vec3& offset) {
    const bool rocket = BulletType == ClassEnum::BulletType::HuoJian;
    eng::GameObject* b = ResourcesPool::Get()->GetBullet(BulletType);
    Bullet* flight = b ? b->GetComponent<Bullet>() : nullptr;
    if (!flight) {
        eng::Log::Error("获取bullet出现错误");
        if (b) ResourcesPool::Get()->AddBulletObj(b, BulletType);
        return false;
    }
    // With bulletSpeedTime at 0.05 a rocket gets factor 0.4 and a bullet 0.1, so a rocket flies
    // four times as long over the same distance.
    const float f = bulletSpeedTime * (rocket ? 8.0f : 2.0f);
    GameMananger* gm = GameMananger::_instance.get();
    if (gm && gm->playerInfo && gm->playerInfo->SoundOpen && audioSource) audioSource->Play();
    if (ShotEffects) ShotEffects->Play();
    eng::Transform* muzzle = bulletPos ? &bulletPos->transform() : &transform();
    // Hanging it under the muzzle at local zero puts it exactly there. It then moves to the level
    // root with its world position kept, so the flight does not follow the enemy's movements.
    b->transform().SetParent(muzzle, false);
    b->transform().SetLocalPosition(eng::Vec3(0));
    if (eng::Transform* root = LevelRoot()) b->transform().SetParent(root, true);
    eng::Transform* aim = AimNode();
    const eng::Vec3 target = (aim ? aim->position() : transform().position()) + offset;
    // At zero distance there is no direction to look in.
    if (glm::length(target - b->transform().position()) > 1e-5f) b->transform().LookAt(target);
    b->SetActive(true);
    // Set after the change of parent, which may alter the local scale. The length of 2 along z
    // stretches the shot in its flight direction.
    b->transform().SetLocalScale(eng::Vec3(0.2f, 0.2f, 2));
    flight->Move(target, f, BulletType);
    bulletobj = b;
    if (weaponType == ClassEnum::WeaponType::One && EnemyShootEff) EnemyShootEff->Play();
    waitime = 0;
    // The hit lands on the player as the shot leaves, not when it arrives.
    if (Bulletcount == 0 || Bulletcount == 3)
        if (PlayerMove* body = PlayerMove::playerMove.get()) body->damage(d);
    AudioMananger::GetAudioMananger()->PalyerEmenySoundPlay(
        static_cast<int>(weaponType == ClassEnum::WeaponType::Huojian ? DBMusic::HuoJianHit
                                                                      : DBMusic::BulletFly),
        1, gameObject());
    const bool last = Bulletcount == 3;
    Bulletcount = last ? 0 : Bulletcount + 1;
    return last;
}

void Npc::EliteHit() {
    firingRate += eng::Time::deltaTime();
    UICon* display = UICon::Instance();
    if (display) {
        if (weaponType == ClassEnum::WeaponType::Huojian)
            display->HuoJianPaoTime(firingRate, transform().position());
        else
            display->SpineTime(firingRate, transform().position());
    }
    // The flag keeps the shot from repeating during the second between cd and cd + 1. With cd 3
    // the enemy fires at 3 s and starts over at 4 s.
    if (firingRate >= cd && !EliteHitWaittime) {
        EliteHitWaittime = true;
        SpnieHit(damage);
        if (display) display->HitSpnieShow();
    }
    if (firingRate >= cd + 1) {
        EliteHitWaittime = false;
        firingRate = 0;
    }
}

void Npc::SpnieHit(float d) {
    // Counter 3 makes this single shot one that hurts, and BulletMove then wraps the counter to 0.
    Bulletcount = 3;
    AudioMananger::GetAudioMananger()->SoundPlay(DBMusic::Spnie, 0.8f, gameObject(), 1);
    BulletMove(d, eng::Vec3(0));
}

void Npc::Damge(const std::string& tag, float d, eng::Vec3 pos) {
    // A body lies for 3 s before it is destroyed; hits in that time must not count as another
    // kill.
    if (m_hp <= 0) return;
    if (Wave* w = m_Wave.get()) w->PlayShotEffects(pos);
    HitMove();
    if (_par) _par->Play();
    const bool head = tag == "Head";
    // Doubled before the test for death: with 50 health left a head hit of 30 counts as 60 and
    // kills.
    if (head) d *= 2;
    UICon* display = UICon::Instance();
    GameMananger* gm = GameMananger::_instance.get();
    if (m_hp - d <= 0) {
        if (display) display->CloseHitNpcKillNpc();
        Die(tag);
        if (gm) gm->SetHeadCount(head);
        if (WaveMnanger* wm = WaveMnanger::_instance.get()) wm->RemoveTrgetObj(gameObject());
        EventManager::Broadcast(UIButtonEvent::IsHead, head);
        if (display && display->scenadata && display->scenadata->GameType == ClassEnum::GameNpcType::Gold) {
            // Every kill of a gold level pays 60, shown over the enemy and on the counter.
            display->HpMove(60, transform().position(), true, false);
            display->ShowGoldWaveAwared(60);
        }
        AudioMananger* audio = AudioMananger::GetAudioMananger();
        if (head) {
            audio->SoundPlay(DBMusic::Headshot, 1, gameObject(), 1);
        } else {
            const DBMusic kills[3] = {DBMusic::HitDie, DBMusic::Die2, DBMusic::Die3};
            audio->PalyerEmenySoundPlay(static_cast<int>(kills[eng::Random::Range(0, 3)]), 1, gameObject());
        }
        // The delay leaves time for the death clip.
        eng::Destroy(gameObject(), 3);
    } else {
        m_hp -= d;
        if (display) display->HpMove(d, transform().position(), false, head);
    }
    // Comes last so the bar reads the health after this hit, which is 0 once Die has run.
    if (display) display->HpShow(this, 0, false, false);
}

void Npc::Die(const std::string&) {
    IsAttack = false;
    m_hp = 0;
    isDie = true;
    if (shadowSprite)
        if (auto* r = shadowSprite->GetComponent<eng::MeshRenderer>()) r->SetEnabled(false);
    Stop();
    const int n = eng::Random::Range(0, 6);
    // A draw of 3 plays "Die3"; 0 stands for the one clip with a different name.
    const std::string clip = n == 0 ? std::string("Death_From_Stroke_2") : "Die" + std::to_string(n);
    if (NpcTranfrom* w = m_movePosData.get()) {
        eng::Vec3 p = transform().position();
        // Brings the body down to its waypoint's height, so an enemy killed above it does not lie
        // in the air.
        p.y = w->transform().position().y;
        transform().SetPosition(p);
    }
    PlayClip(clip);
    if (Wave* w = m_Wave.get()) w->RemoveBasic(this);
    // Ends the per-frame update, and with it the firing and the visibility test.
    SetEnabled(false);
    if (boxCollider) boxCollider->SetEnabled(false);
    if (HeadBoxCollider) HeadBoxCollider->SetEnabled(false);
    if (NpcType == ClassEnum::NpcType::Elite)
        if (UICon* display = UICon::Instance()) display->CloseTime();
    // UpdateVisibility no longer runs for a disabled enemy, so its entry in the view list has to
    // be removed by hand.
    if (visible_) {
        visible_ = false;
        if (WaveMnanger* wm = WaveMnanger::_instance.get()) wm->RemoveViewList(gameObject());
    }
}
