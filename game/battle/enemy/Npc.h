#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "game/battle/enemy/NpcBasic.h"

// The node the enemies aim at: the gun's aim node, else the body's view node.
eng::Transform* AimNode();

// An enemy soldier: set up hidden when the level loads, brought in when its
// wave opens, walks its waypoints, takes its stance and fires at the player
// until it dies. Set-up and mounting are in Npc.cpp, the walk, stance and
// dodges in NpcWalk.cpp, firing, damage and death in NpcCombat.cpp.
class Npc : public NpcBasic {
public:
    int m_count = 0;
    float Aniindex = -1;
    ClassEnum::MoveType CurrMoveType = ClassEnum::MoveType::Walk;
    ClassEnum::MoveType moveType = ClassEnum::MoveType::Walk;
    bool ismove = false;
    bool EliteHitWaittime = false;
    float waitime = 0;
    int Bulletcount = 0;
    eng::Ref<eng::GameObject> bulletobj;

    static void Fields(eng::FieldList<Npc>& f) { AddFields(f); }

    // ---- set-up (Npc.cpp) ----
    void m_Start();
    void Open() override;
    void OnGetCommpont();
    void WeaponEquipRoot();
    void SetAniSpeed();
    void AniAddEvent();

    // ---- walk, stance and dodges (NpcWalk.cpp) ----
    virtual void Active();
    void Attack() override;
    void HitMove() override;
    void Stop() override;
    void Kill();
    void ShouLeiMove(float ignored);
    float GetMoveTime(const eng::Vec3& point, ClassEnum::MoveType type, bool world) const;
    void ContinueRotaet(NpcTranfrom* w, float t);
    void GetPosList();
    void PlayAni();
    void HitDisplacement();

    // ---- fire, damage and death (NpcCombat.cpp) ----
    void Damge(const std::string& tag, float d, eng::Vec3 pos) override;
    void Die(const std::string& tag) override;
    void CommonHit();
    bool Hit(float d);
    bool BulletMove(float d, const eng::Vec3& offset);
    void EliteHit();
    void SpnieHit(float d);

    void OnUpdate() override;
    void OnDestroy() override;

    // Plays a clip by name; a missing name plays nothing.
    bool PlayClip(const std::string& name);
    float ClipLength(const std::string& name);
    bool AnyClipPlaying() const;

    // The attack stance's timers and the dodge legs, for tests.
    bool visible() const { return visible_; }
    // The battle scene's level root (StartLoad's object): the enemy's great-grandparent.
    eng::Transform* LevelRoot();

private:
    void Arrive(const std::string& clip);
    void UpdateVisibility();
    std::string walkClip_;
    bool visible_ = false;
    bool grenadeFlying_ = false;
};
