/*
 * Keeps a graphic listed in its object's UiTree slot from OnCreate to OnDestroy, decides whether a
 * pointer hit counts, and fades the canvas alpha. The running fade is kept in crossFade_, so that
 * a later call can stop it before setting or animating the alpha itself.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UiTree.h"

namespace eng {

bool Graphic::PassesFilter(Vec2 screen, Vec2 local) const {
    if (raycastFilter && !raycastFilter(screen, local)) return false;
    const Canvas* c = canvas();
    // Filter components get a camera only under a ScreenSpaceCamera canvas; in other modes, or
    // with no canvas, they get null.
    const Camera* cam =
        c && c->renderMode == Canvas::RenderMode::ScreenSpaceCamera ? c->worldCamera.get() : nullptr;
    for (const auto& comp : gameObject()->components()) {
        auto* filter = dynamic_cast<const RaycastFilter*>(comp.get());
        if (filter && !comp->destroyPending() && !filter->IsRaycastLocationValid(screen, cam)) return false;
    }
    return true;
}

void Graphic::OnCreate() {
    transform().EnsureRect();
    UiTree::Get().Set(*gameObject(), &UiParts::graphic, this);
}

void Graphic::OnDestroy() {
    UiTree::Get().Clear(*gameObject(), &UiParts::graphic, this);
}

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

Tween* Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The old fade goes first even for an instant change, or it would go on overwriting the new
    // alpha.
    if (Tween* old = crossFade_.get()) old->Kill();
    if (duration <= 0) {
        SetCanvasAlpha(alpha);
        return nullptr;
    }
    Ref<Graphic> self(this);
    Tween* t = Tweens::To([self] { return self ? self->canvasAlpha() : 0.0f; },
                          [self](const float& v) {
                              if (self) self->SetCanvasAlpha(v);
                          },
                          alpha, duration);
    t->SetEase(Ease::Linear)->SetUpdate(ignoreTimeScale)->SetTarget(this);
    crossFade_ = t;
    return t;
}

}  // namespace eng
