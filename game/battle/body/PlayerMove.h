#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentTypes.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/body/PlayerBasic.h"
#include "game/battle/level/PathRedact.h"
#include "game/core/PlayerInfo.h"
#include "game/core/TableRows.h"

// The player's body: its health from talents and equipment (or the hero run),
// the run from post to post that opens the waves, the turn to each post, the
// enemies' hits (dodge, equipment reduction, invincibility), and on death the
// revive offer of the game mode or the gun's death state. Move and set-up are
// in PlayerMove.cpp, hits and death in PlayerMoveDamage.cpp.
class PlayerMove : public PlayerBasic, public IPlayerBody {
public:
    static eng::Ref<PlayerMove> playerMove;

    eng::Ref<::PathRedact> PathRedact;
    eng::Ref<eng::AudioSource> runaudio;
    ::PlayerInfo* playerInfo = nullptr;
    const ::SceneData* SceneData = nullptr;
    eng::Ref<eng::ParticleSystem> particleSystemHuojian;
    bool IsResurrectionCd = false;
    bool isopen = false;
    float ran = 0;
    bool isdie = false;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // The gun's view of the body.
    float Hp() const override { return hp; }
    float MaxHp() const override { return m_hp; }
    void SetHp(float v) override { hp = v; }
    float GetHpRo() const override { return PlayerBasic::GetHpRo(); }

    void MStart();
    void OnActive() override;
    void ContinueRotaet(float t);
    void damage(float d) override;
    void SpecialWaveExit();
    void Exit();
    void ResetResurrectionData();
    void StopPlayerRotate();

    // Health ran out and the death has been handed on (no revive pending).
    bool handedToDeath() const { return handedToDeath_; }

private:
    void Die();
    void HandToDeath();
    eng::Routine HeroRevive();
    bool handedToDeath_ = false;
};
