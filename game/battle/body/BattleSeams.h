#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class NpcBasic;

// What the body, the enemies and the waves ask of the player's gun. The gun
// implements it and publishes itself when its object is created; until then
// (and in tests that run a battle without a gun) the calls do nothing.
class IPlayerGun {
public:
    virtual ~IPlayerGun() = default;
    // The node the enemies aim at (PlayerCon.ShotTran); null: the body's own view node.
    virtual eng::Transform* ShotTran() = 0;
    virtual void ToRun() = 0;
    virtual void ToIdle() = 0;
    // Starts the death state, which ends the battle with a loss.
    virtual void ToDead() = 0;
    // The body turns to a post over this many seconds.
    virtual void CollocationRoData(float seconds) = 0;
    virtual void CamearShakePos() = 0;
    // The hero run's gun values (Hero mode set-up).
    virtual void HeroCurData() = 0;
    // The table id of the gun in hand, 0 with none.
    virtual int HeldGunId() = 0;
    // Fills the clip of the gun in hand and shows it (the hero revive).
    virtual void RefillClip() = 0;
};

// What they ask of the battle display (UICon). The display implements it and
// publishes itself; until then the calls do nothing.
class IBattleDisplay {
public:
    virtual ~IBattleDisplay() = default;
    // Computes the equipment bonuses; returns the health bonus (UICon.hpEquipAdd).
    virtual float GetEquipInfo() = 0;
    virtual void ShowHpTip(float amount) = 0;
    virtual void HeroResetUiShow() = 0;
    // A floating number at a world point.
    virtual void HpMove(const eng::Vec3& pos, float value, bool gold, bool head) = 0;
    virtual void HpShow(NpcBasic* npc, float value, bool lower, bool show) = 0;
    virtual void CloseHitNpcKillNpc() = 0;
    virtual void HitSpnieShow() = 0;
    virtual void SpineTime(const eng::Vec3& pos, float time) = 0;
    virtual void HuoJianPaoTime(const eng::Vec3& pos, float time) = 0;
    virtual void CloseTime() = 0;
    virtual void Openflicker() = 0;
    virtual void ShowGoldWaveAwared(int gold) = 0;
    // The hero revive offer: refused or accepted.
    virtual void GameResurrection(std::function<void()> refuse, std::function<void()> accept) = 0;
};

// The escort's health bar of an escort level (SpecificWaveMananger).
class IEscortBar {
public:
    virtual ~IEscortBar() = default;
    virtual void SetHp(float hp) = 0;
    virtual void Damage(float d) = 0;
};

// Where the battle finds the gun, the display and the escort bar (the
// service-locator pattern). Each is bound to the object that published it and
// reads null once that object is gone, so a finished battle never answers.
class BattleSeams {
public:
    static IPlayerGun* Gun();
    static IBattleDisplay* Display();
    static IEscortBar* EscortBar();

    static void Publish(const eng::Object* owner, IPlayerGun* gun);
    static void Publish(const eng::Object* owner, IBattleDisplay* display);
    static void Publish(const eng::Object* owner, IEscortBar* bar);
    // Withdraws whatever this owner published.
    static void Withdraw(const eng::Object* owner);
};
