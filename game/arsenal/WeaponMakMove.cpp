/*
 * Runs an endless loop in which each tween's completion starts the next: a one-second linear slide
 * across the parent, then a one-second wait while the strip is transparent. The tween in progress
 * is kept in move so that disabling can kill either phase; the travel distance is measured only on
 * the first enable.
 */
#include "game/arsenal/WeaponMakMove.h"

#include "engine/core/TweenManager.h"
#include "engine/ui/RectLayout.h"

EW_COMPONENT(WeaponMakMove);

void WeaponMakMove::OnEnable() {
    if (!measured_) {
        measured_ = true;
        eng::Transform& strip = transform();
        const float parentWidth = strip.parent() ? eng::RectLayout::Size(*strip.parent()).x : 0;
        // With centred pivots, a parent 300 wide and a strip 100 wide give 150 + 50 = 200, so the
        // strip starts and ends just outside the parent.
        Movex = 0.5f * parentWidth + 0.5f * eng::RectLayout::Size(strip).x;
        CanvasGroup = gameObject()->GetComponent<eng::CanvasGroup>();
    }
    if (eng::Tween* t = move.get(); t && t->IsActive()) t->Complete();
    Sweep();
}

void WeaponMakMove::OnDisable() {
    if (eng::Tween* t = move.get()) t->Kill();
}

void WeaponMakMove::Sweep() {
    eng::Transform& strip = transform();
    eng::Vec3 p = strip.localPosition();
    p.x = -Movex;
    strip.SetLocalPosition(p);
    if (eng::CanvasGroup* g = CanvasGroup.get()) g->alpha = 1;
    eng::Tween* sweep = eng::Tweens::LocalMoveX(strip, Movex, 1);
    sweep->SetEase(eng::Ease::Linear)->SetTarget(this);
    sweep->OnComplete([this] {
        if (eng::CanvasGroup* g = CanvasGroup.get()) g->alpha = 0;
        // The rest is a value tween of its own, so disabling kills it too.
        auto rest = std::make_shared<float>(0);
        // Nothing displays this value; only its duration and completion matter.
        eng::Tween* wait =
            eng::Tweens::To([rest] { return *rest; }, [rest](const float& v) { *rest = v; }, 1.0f, 1);
        wait->SetTarget(this)->OnComplete([this] { Sweep(); });
        move = wait;
    });
    move = sweep;
}
