#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {
class Collider;
}

// What the player's gun and the battle display need of the actors built beside
// them. The enemy, its parts and the player's body implement these on their
// components; the gun finds them on the object its aim ray hit (a cross-cast
// through GetComponent), so neither side names the other's classes.

// An enemy (NpcBasic).
class INpcTarget {
public:
    virtual ~INpcTarget() = default;
    // The player's hit: the collider's tag ("Head" makes it a head-shot), the damage, the hit point.
    virtual void Damge(const std::string& tag, float damage, eng::Vec3 point) = 0;
    // Current health over maximum health.
    virtual float GetHp() const = 0;
    // The enemy's own object (the health bar follows it).
    virtual eng::GameObject* NpcObject() = 0;
};

// A collider that belongs to an enemy without being the enemy: the head box
// (ColliderBasic) and carried parts such as shields and drones (Weapon).
class INpcPart {
public:
    virtual ~INpcPart() = default;
    // The enemy that carries it (ColliderBasic.thisNpcBasic, Weapon.ThisNpcBasic); null when gone.
    virtual INpcTarget* OwnerNpc() = 0;
    // A part tagged "Weapon" takes the hit itself.
    virtual void WeaponHitDamage(float /*damage*/, eng::Vec3 /*point*/) {}
};

// The player's body (PlayerMove), on the player object beside the gun.
class IPlayerBody {
public:
    virtual ~IPlayerBody() = default;
    virtual float Hp() const = 0;     // hp: current health
    virtual float MaxHp() const = 0;  // m_hp: maximum health
    virtual void SetHp(float hp) = 0;
    virtual float GetHpRo() const = 0;  // hp / m_hp
};

// The wave manager (WaveMnanger), which a declined revive stops.
class IWaveControl {
public:
    virtual ~IWaveControl() = default;
    virtual void StopWave() = 0;
};

// A pooled tracer that flies itself (Bullet). Without one on the pooled
// object the gun flies the tracer with a tween and hands it back itself.
class IBulletFlight {
public:
    virtual ~IBulletFlight() = default;
    // Flies to exitpos in bulletSpeedTime game seconds, runs onArrive, then returns to the pool.
    virtual void Move(eng::Vec3 exitpos, float bulletSpeedTime, std::function<void()> onArrive) = 0;
};

// Where the battle's actors publish the single instances the gun calls.
class BattleSeams {
public:
    // The wave manager publishes itself when created; reads null once its owner is gone.
    static void PublishWaves(const eng::Object* owner, IWaveControl* waves);
    static IWaveControl* Waves();

    // Which hit-boxes stand for the enemy that carries them: for the aim and
    // the hits a head box ("Head") and a drone ("无人机"); for the sniper
    // scope's health bar a "Cube" box.
    enum class Sight { Aim, Scope };
    // The enemy a collider stands for: a carried hit-box's owner, or the
    // collider object's own enemy; null for scenery.
    static INpcTarget* EnemyOf(const eng::Collider* collider, Sight sight = Sight::Aim);
    // The INpcTarget on an object, if any.
    static INpcTarget* NpcOn(eng::GameObject* obj);
};
