#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace eng {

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
