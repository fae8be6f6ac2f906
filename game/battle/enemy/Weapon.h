#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Math.h"
#include "game/battle/enemy/NpcBasic.h"

// A destructible part carried by an enemy: the shield of a shield carrier or
// the drone of a drone enemy. Shots on it ("Weapon" tag) hurt the part, not its
// owner. It starts with twice its owner's health; a flying part bobs, spins
// its rotors, hums, has its own health bar, and takes its owner down with it.
class Weapon : public eng::Behaviour, public INpcPart {
public:
    float hp = 0;
    eng::Ref<eng::GameObject> hiteffects;
    eng::Ref<eng::ParticleSystem> explode;
    eng::Ref<eng::GameObject> Light;
    bool IsFily = false;
    eng::Ref<eng::GameObject> Ro1, Ro2, Ro3, Ro4, Ro5, Ro6;
    float _StartTime = 0;
    eng::Ref<NpcBasic> npcBasic;
    int index = 0;
    eng::Ref<NpcBasic> ThisNpcBasic;
    float Y = 0;
    eng::Ref<eng::GameObject> mesh;
    eng::Ref<eng::AudioSource> hum;
    float speed = 20;

    static void Fields(eng::FieldList<Weapon>& f) {
        EW_FIELDS(f, Weapon, explode, Light, IsFily, Ro1, Ro2, Ro3, Ro4, Ro5, Ro6, mesh, speed);
    }

    NpcBasic* get() const { return ThisNpcBasic.get(); }
    // A drone stands for its own health holder; a shield for its carrier.
    INpcTarget* OwnerNpc() override {
        if (NpcBasic* own = ThisNpcBasic.get()) return own;
        return npcBasic.get();
    }

    void OnStart() override;
    void OnUpdate() override;
    // A player's shot on the part.
    void WeaponHitDamage(float d, eng::Vec3 point) override;

private:
    void Move();
};
