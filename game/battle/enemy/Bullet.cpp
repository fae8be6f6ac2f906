/*
 * Flies a pooled projectile by tween and returns it to the pool a second after it lands. Both
 * flights follow the same path: show the model, move, hide the model on arrival, wait, then
 * Return. The wait leaves the landed object active, so the hit effect can play out before Return
 * deactivates it.
 */
#include "game/battle/enemy/Bullet.h"

#include "engine/core/TweenManager.h"
#include "game/battle/player/PlayerCon.h"
#include "game/core/AudioMananger.h"
#include "game/core/ResourcesPool.h"

EW_COMPONENT(Bullet);

void Bullet::OnCreate() {
    for (eng::MeshRenderer* m : gameObject()->GetComponentsInChildren<eng::MeshRenderer>(true))
        meshRenderers.emplace_back(m);
}

void Bullet::ShowModel(bool on) {
    for (const auto& m : meshRenderers)
        if (m) m->SetEnabled(on);
}

void Bullet::Move(eng::Vec3 target, float time, std::function<void()> handler) {
    flying_ = true;
    ShowModel(true);
    eng::Tweens::Move(transform(), target, time)
        ->SetEase(eng::Ease::InExpo)
        ->SetTarget(this)
        ->OnComplete([this, h = std::move(handler)] {
            // The model goes before the handler runs, so the tracer is already hidden when the
            // damage is dealt.
            ShowModel(false);
            if (h) h();
            eng::Tweens::DelayedCall(1, [this] { Return(ClassEnum::BulletType::Bullet); })->SetTarget(this);
        });
}

void Bullet::Move(const eng::Vec3& target, float factor, ClassEnum::BulletType kind) {
    flying_ = true;
    ShowModel(true);
    Waittime = 0;
    // The projectile sits under the level root, which stands at the world origin.
    const float distance = glm::length(target - transform().localPosition());
    if (HitPar) HitPar->Stop();
    if (MovePar) MovePar->Play();
    // Over 30 units a factor of 0.1 gives 0.1 s and a factor of 0.4 gives 0.4 s.
    eng::Tweens::Move(transform(), target, FlightTime(distance, factor))
        ->SetEase(eng::Ease::Linear)
        ->SetTarget(this)
        ->OnComplete([this, kind] {
            if (kind == ClassEnum::BulletType::HuoJian) {
                if (PlayerCon* gun = PlayerCon::Instance()) gun->CamearShakePos();
                AudioMananger::GetAudioMananger()->SoundPlay(DBMusic::HuoJianBaoZa, 1, gameObject(), 1);
            }
            if (MovePar) MovePar->Stop();
            ShowModel(false);
            if (HitPar) HitPar->Play();
            Waittime = 1;
            eng::Tweens::To([this] { return Waittime; }, [this](const float& v) { Waittime = v; }, 0.0f, 1)
                ->SetEase(eng::Ease::Linear)
                ->SetTarget(this)
                ->OnComplete([this, kind] { Return(kind); });
        });
}

void Bullet::Return(ClassEnum::BulletType kind) {
    flying_ = false;
    // Deactivated before it is handed over, so the pool receives a hidden object.
    gameObject()->SetActive(false);
    ResourcesPool::Get()->AddBulletObj(gameObject(), kind);
}
