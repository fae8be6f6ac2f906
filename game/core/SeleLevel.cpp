/*
 * Pulses a level marker with no loop count: each sequence starts its successor from a tween
 * callback, and the newest one is kept so that disabling can kill it.
 */
#include "game/core/SeleLevel.h"

#include "engine/core/TweenManager.h"
#include "engine/ui/UiTweens.h"

EW_COMPONENT(SeleLevel);

void SeleLevel::OnEnable() {
    if (iscut) return;
    iscut = true;
    if (Rotate) Rotate->transform().SetLocalScale(eng::Vec3(1));
    if (spot) spot->transform().SetLocalScale(eng::Vec3(1));
    Open();
}

void SeleLevel::OnDisable() {
    iscut = false;
    if (eng::Tween* s = Sequence.get()) s->Kill(false);
}

void SeleLevel::Open() {
    if (!Rotate || !spot) return;
    eng::Sequence* s = eng::Tweens::NewSequence();
    s->SetTarget(gameObject());
    eng::Transform& node = Rotate->transform();
    s->Append(eng::Tweens::Scale(node, 1.2f, 0.7f)->SetEase(eng::Ease::Linear));
    s->Insert(0.7f, eng::Tweens::Scale(node, 1.0f, 0.7f)->SetEase(eng::Ease::Linear));
    s->Append(eng::UiTweens::Fade(*spot, 1.0f, 0.7f)->SetEase(eng::Ease::Linear));
    // The blink out ends at 1.4 s, just as the appended fade in begins, so the next pulse starts
    // alongside that fade.
    s->Insert(0.7f, eng::UiTweens::Fade(*spot, 0.0f, 0.7f)->SetEase(eng::Ease::Linear)->OnComplete([this] {
        Open();
    }));
    Sequence = s;
}
