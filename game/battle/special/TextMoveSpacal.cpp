/*
 * Writes a damage number, sinks it, fades it and then destroys its object, each stage started by
 * the end of the one before.
 */
#include "game/battle/special/TextMoveSpacal.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/UiTweens.h"

EW_COMPONENT(TextMoveSpacal);

std::string TextMoveSpacal::DamageText(float damage) {
    // Only an exact zero reads MISS; 0.04 becomes "- 0.0".
    if (damage == 0) return "MISS";
    char buf[32];
    std::snprintf(buf, sizeof buf, "- %.1f", static_cast<double>(damage));
    return buf;
}

void TextMoveSpacal::Info(float damage) {
    if (!_Text) _Text = gameObject()->GetComponent<eng::Text>();
    eng::Text* t = _Text.get();
    if (t) t->text = DamageText(damage);
    eng::Ref<TextMoveSpacal> self(this);
    eng::Tween* sink = eng::Tweens::LocalMoveY(transform(), kSinkTo, kSinkTime);
    if (!sink) return;
    sink->SetTarget(this)->OnComplete([self] {
        if (!self) return;
        eng::Text* text = self->_Text.get();
        eng::Tween* fade = text ? eng::UiTweens::Fade(*text, 0, kFadeTime) : nullptr;
        if (!fade) {
            // With no fade to wait for, the copy is removed at once instead of staying on screen.
            eng::Destroy(self->gameObject());
            return;
        }
        fade->SetTarget(self.get())->OnComplete([self] {
            if (self) eng::Destroy(self->gameObject());
        });
    });
}
