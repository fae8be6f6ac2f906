#include "game/arsenal/UpgradeIconMove.h"

#include "engine/core/TweenManager.h"

EW_COMPONENT(UpgradeIconMove);

void UpgradeIconMove::Fields(eng::FieldList<UpgradeIconMove>& f) {
    EW_FIELDS(f, UpgradeIconMove, startpos);
}

void UpgradeIconMove::OnEnable() {
    // The start is taken in the same space as the bob: on a screen-space canvas
    // world space is the screen's pixels, where the arrow's start would lie
    // far from where it bobs.
    transform().SetLocalPosition(startpos);
    Bob(kTop);
}

// Each half starts where the last one ended, so the loop never jumps back to the start.
void UpgradeIconMove::Bob(float toY) {
    eng::Tween* half = eng::Tweens::LocalMove(transform(), {startpos.x, toY, startpos.z}, kHalf);
    half->SetEase(eng::Ease::InSine)->SetTarget(this);
    half->OnComplete([this, toY] { Bob(toY == kTop ? kBottom : kTop); });
    Tween = half;
}

void UpgradeIconMove::OnDisable() {
    if (eng::Tween* t = Tween.get()) t->Kill();
}

bool UpgradeIconMove::Moving() const {
    const eng::Tween* t = Tween.get();
    return t && t->IsActive();
}
