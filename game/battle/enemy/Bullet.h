#pragma once
#include <functional>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BattleSeams.h"
#include "game/core/BulletType.h"

// A pooled projectile with two flights: the player's tracer, which runs the
// shot's damage handler on arrival, and an enemy's bullet or rocket, which
// ends in its hit effect. Either lingers 1 s, then goes back to the pool.
// Its tweens target this component, so the pool's recall stops a flight and
// the flight can never hand the projectile back a second time.
class Bullet : public eng::Behaviour, public IBulletFlight {
public:
    eng::Ref<eng::ParticleSystem> HitPar;
    eng::Ref<eng::ParticleSystem> MovePar;
    float Waittime = 0;
    // The projectile's model: its parts are drawn in flight and hidden once it lands.
    std::vector<eng::Ref<eng::MeshRenderer>> meshRenderers;

    static void Fields(eng::FieldList<Bullet>& f) { EW_FIELDS(f, Bullet, HitPar, MovePar); }

    void OnCreate() override;

    // The player's tracer: to the target over time seconds, then the handler.
    void Move(eng::Vec3 target, float time, std::function<void()> handler) override;
    // An enemy shot: distance / 30 × factor seconds, linear.
    void Move(const eng::Vec3& target, float factor, ClassEnum::BulletType kind);

    // The flight time an enemy shot of this factor takes over a distance.
    static float FlightTime(float distance, float factor) { return distance / 30 * factor; }
    bool flying() const { return flying_; }

private:
    void Return(ClassEnum::BulletType kind);
    void ShowModel(bool on);
    bool flying_ = false;
};
