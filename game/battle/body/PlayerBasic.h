#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Tween.h"
#include "game/core/ClassEnum.h"

// The player's body data: here hp is the current and m_hp the maximum health.
class PlayerBasic : public eng::Behaviour {
public:
    float hp = 0;
    float m_hp = 0;
    float Y = 0;
    eng::Ref<eng::Tween> RunTween;
    eng::Ref<eng::Tween> RotateTween;
    ClassEnum::HeroData* HeroData = nullptr;

    virtual void damage(float /*d*/) {}
    virtual void OnActive() {}
    virtual void CutWave() {}

    float GetMhp() const { return m_hp; }
    void GetMhp(float v) { m_hp = v; }
    float GetHpRo() const { return m_hp > 0 ? hp / m_hp : 0; }
};
