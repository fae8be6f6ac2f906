/*
 * Gives a part carried by an enemy its own health and handles its breaking. OnStart takes the
 * health from the carrier and, when IsFily is set, adds an NpcBasic to the part itself that
 * mirrors this health for the display. Move keeps itself going through its tween's callback, while
 * WeaponHitDamage lowers hp until the part is hidden; once hp is 0, both return at their first
 * check.
 */
#include "game/battle/enemy/Weapon.h"

#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "game/battle/display/UICon.h"
#include "game/core/AudioMananger.h"
#include "game/core/GameMananger.h"

EW_COMPONENT(Weapon);

void Weapon::OnStart() {
    index = 0;
    // The carrier is looked up before the holder below is added, so the search cannot return the
    // part's own new NpcBasic.
    npcBasic = gameObject()->GetComponentInParent<NpcBasic>();
    if (npcBasic.get() == ThisNpcBasic.get()) npcBasic = nullptr;
    if (NpcBasic* owner = npcBasic.get()) hp = owner->m_hp * 2;
    if (IsFily) {
        auto* holder = gameObject()->AddComponent<NpcBasic>();
        holder->hp = holder->m_hp = hp;
        ThisNpcBasic = holder;
        hum = AudioMananger::GetAudioMananger()->PlayLoopAudio(static_cast<int>(DBMusic::FeiJIFeixing),
                                                               gameObject(), "feiji", 0.3f);
        if (hum) hum->volume = 0.3f;
    }
    eng::Transform* parent = transform().parent();
    if (GameMananger* gm = GameMananger::_instance.get()) {
        if (eng::GameObject* fx = gm->GetShotEffects()) {
            if (parent) fx->transform().SetParent(parent, true);
            hiteffects = fx;
        }
    }
    if (eng::ParticleSystem* e = explode.get()) {
        // Kept beside the part, so it stays visible when the part is hidden.
        if (parent) e->transform().SetParent(parent, true);
        e->transform().SetLocalScale(eng::Vec3(0.5f));
    }
    if (mesh) {
        Y = mesh->transform().localPosition().y;
        Move();
    }
    _StartTime = static_cast<float>(eng::Time::time());
}

void Weapon::Move() {
    eng::GameObject* m = mesh.get();
    if (!m || hp <= 0) return;
    if (NpcBasic* owner = npcBasic.get()) owner->ScaleShadow(index == 0, 1.5f);
    const float to = index == 0 ? Y + 0.04f : Y - 0.04f;
    // The target alternates around Y: with Y = 1 the mesh rises to 1.04, sinks to 0.96 and so on,
    // 1.5 seconds a move. The callback flips index and calls Move again, which ends the chain once
    // hp is 0.
    eng::Tweens::LocalMoveY(m->transform(), to, 1.5f)->SetTarget(this)->OnComplete([this] {
        index = index == 0 ? 1 : 0;
        Move();
    });
}

void Weapon::OnUpdate() {
    if (!IsFily) return;
    // A fixed step a frame, as the rotors have always spun.
    for (eng::GameObject* r : {Ro1.get(), Ro2.get(), Ro3.get(), Ro4.get(), Ro5.get(), Ro6.get(), Light.get()})
        if (r)
            r->transform().SetLocalRotation(r->transform().localRotation() *
                                            eng::EulerToQuat(eng::Vec3(0, 0, speed)));
}

void Weapon::WeaponHitDamage(float d, eng::Vec3 point) {
    if (hp <= 0) return;
    AudioMananger* audio = AudioMananger::GetAudioMananger();
    audio->SoundPlay(DBMusic::HitFe, 1, gameObject(), 1);
    NpcBasic* owner = npcBasic.get();
    // A hit that would leave exactly 0 already breaks the part: with hp 40, damage 15 leaves 25,
    // while damage 40 or more takes the other branch, which stores 0 and not a negative rest.
    if (hp - d > 0) {
        hp -= d;
        if (eng::GameObject* fx = hiteffects.get()) {
            fx->transform().SetPosition(point);
            if (auto* ps = fx->GetComponent<eng::ParticleSystem>()) ps->Play();
        }
    } else {
        hp = 0;
        if (owner) owner->Weapon(0);
        gameObject()->SetActive(false);
        if (eng::ParticleSystem* e = explode.get()) {
            e->transform().SetPosition(point);
            e->Play();
        }
        if (IsFily) {
            audio->SoundPlay(DBMusic::HitFeiJi, 0.5f, nullptr, 1);
            if (hum) hum->Stop();
        }
        if (owner && owner->weaponType == ClassEnum::WeaponType::UAV)
            if (GameMananger* gm = GameMananger::_instance.get()) gm->SetHeadCount(false);
    }
    // Copied after both branches and before HpShow, which is handed this holder.
    if (NpcBasic* holder = ThisNpcBasic.get()) holder->m_hp = hp;
    if (IsFily) {
        if (UICon* display = UICon::Instance()) {
            // Below the drone, so the number is not lost among the rotors.
            display->HpMove(d, transform().position() - eng::Vec3(0, 1.5f, 0), false, false);
            display->HpShow(ThisNpcBasic.get(), 0, true, false);
        }
        if (owner) owner->HitMove();
    }
}
