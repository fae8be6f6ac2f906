#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/enemy/EnemyKinds.h"
#include "game/battle/level/NpcTranfrom.h"
#include "game/core/BulletType.h"
#include "game/core/ClassEnum.h"
#include "game/core/TableRows.h"

class Wave;

// The data of an enemy and its virtual hooks. Npc is the one concrete enemy;
// a bare NpcBasic also serves a flying part as the health holder of its bar.
// Note the naming: here hp is the maximum and m_hp the current health.
class NpcBasic : public eng::Behaviour, public INpcTarget {
public:
    std::vector<eng::Ref<NpcTranfrom>> movePosList;
    std::vector<eng::Vec3> FlashVecs;
    bool HardMode = false;
    eng::Ref<eng::Animation> animation;
    eng::Ref<eng::BoxCollider> boxCollider;
    eng::Ref<eng::SphereCollider> HeadBoxCollider;
    eng::Ref<eng::ParticleSystem> ShotEffects;
    eng::Ref<eng::ParticleSystem> _par;
    eng::Ref<eng::ParticleSystem> yanwu;
    eng::Ref<eng::AudioSource> audioSource;
    eng::Ref<eng::GameObject> shadowSprite;
    ClassEnum::NPCData nPCData;
    eng::Ref<Wave> m_Wave;
    eng::Ref<eng::GameObject> bulletPos;
    ClassEnum::NpcType NpcType = ClassEnum::NpcType::Common;
    bool IsfragOut = false;
    bool isDie = false;
    bool IsMoveOver = false;
    float hp = 0;
    float m_hp = 0;
    float bulletSpeedTime = 0.05f;
    float cd = 0;
    float damage = 0;
    float firingRate = 0;
    int index = 0;
    eng::Ref<eng::GameObject> shoulei;
    eng::Ref<eng::GameObject> LatfTran;
    eng::Ref<eng::GameObject> RTran;
    eng::Ref<eng::GameObject> boneRoot;
    eng::Ref<eng::GameObject> DefaultAK47;
    eng::Ref<eng::GameObject> weapon;
    eng::Ref<eng::ParticleSystem> EnemyShootEff;
    ClassEnum::WeaponType weaponType = ClassEnum::WeaponType::One;
    ClassEnum::BulletType BulletType = ClassEnum::BulletType::Bullet;
    eng::Ref<eng::Tween> rotateTween;
    eng::Ref<eng::Tween> RunWalkTween;
    eng::Ref<NpcTranfrom> m_movePosData;
    const ::SceneData* SceneData = nullptr;
    bool IsAttack = false;

    static void Fields(eng::FieldList<NpcBasic>& f) { AddFields(f); }
    template <class T>
    static void AddFields(eng::FieldList<T>& f) {
        EW_FIELDS(f, NpcBasic, movePosList, HardMode);
    }

    virtual void HitMove() {}
    virtual void Attack() {}
    void Damge(const std::string& /*tag*/, float /*d*/, eng::Vec3 /*pos*/) override {}
    virtual void Stop() {}
    virtual void Die(const std::string& /*tag*/) {}
    virtual void Open() {}

    // The owner's answer to the destruction of its carried part (given 0):
    // a drone carrier goes with its drone.
    void Weapon(float d);
    // The shadow grows as the drone sinks and shrinks as it rises.
    void ScaleShadow(bool up, float time);

    float GetHp() const override { return hp > 0 ? m_hp / hp : 0; }
    eng::GameObject* NpcObject() override { return gameObject(); }
    float GetMhp() const { return m_hp; }
    float GetDamage() const { return damage; }
};
