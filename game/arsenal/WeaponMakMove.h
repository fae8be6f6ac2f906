#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"

// A shine strip that sweeps across a masked gun picture, rests a second
// hidden, and sweeps again, for as long as its object is on.
class WeaponMakMove : public eng::Behaviour {
public:
    float Movex = 0;  // half the parent's width plus half the strip's
    eng::Ref<eng::CanvasGroup> CanvasGroup;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Sweep();
    bool measured_ = false;
    eng::Ref<eng::Tween> move;
};
