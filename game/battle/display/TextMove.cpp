/*
 * Animates one pooled number over a world position. MStart binds the copy's own text and coin and
 * must come before Move, which returns at once without a text. Move clears old tweens, then takes
 * either the gold path or the damage path; both tween a world point and project it to the display
 * at each step. IsOpen is false from the start of a move until its closing callback frees the
 * number for reuse.
 */
#include "game/battle/display/TextMove.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/display/WorldToDisplay.h"

EW_COMPONENT(TextMove);

void TextMove::Fields(eng::FieldList<TextMove>& f) {
    EW_FIELDS(f, TextMove, text, Rect, _Gold);
}

// One rounding rule for every whole number the display shows: half away from zero.
std::string TextMove::DamageText(float damage) {
    return "- " + std::to_string(std::lround(damage));
}

std::string TextMove::GoldText(float damage) {
    return "+" + std::to_string(std::lround(damage));
}

void TextMove::MStart() {
    IsOpen = true;
    // A copy of the template takes its own parts, not the template's.
    text = gameObject()->GetComponent<eng::Text>();
    if (eng::Transform* g = transform().Find("_Gold"))
        _Gold = g->gameObject()->GetComponent<eng::CanvasGroup>();
}

void TextMove::Move(float damage, eng::Vec3 pos, bool isGold, bool isHead) {
    eng::Text* t = text.get();
    if (!t) return;
    // Claimed before anything else, then cleared of tweens under every target they may be filed
    // under: this, the text, the object and the coin. A leftover completion callback would set
    // IsOpen during the new move and let the number be taken too early.
    IsOpen = false;
    eng::Tweens::Kill(this);
    eng::Tweens::Kill(t);
    eng::Tweens::Kill(gameObject());
    if (eng::CanvasGroup* g = _Gold.get()) eng::Tweens::Kill(g);
    _start_pos = Screen = pos + eng::Vec3(0, 1.3f, 0);
    t->transform().SetLocalScale(eng::Vec3(0));
    eng::Ref<TextMove> self(this);
    if (isGold) {
        if (eng::CanvasGroup* g = _Gold.get()) g->alpha = 1;
        t->text = GoldText(damage);
        t->color = kGold;
        transform().SetLocalPosition(ScreeToUiPos2(Screen));
        // The growth doubles as the gold number's clock: after 1.5 s it starts the 0.1 s fades of
        // text and coin and frees the number. The rise of one unit is over sooner, after 1 s.
        eng::Tweens::Scale(t->transform(), 1.0f, 1.5f)->SetTarget(t)->OnComplete([self] {
            if (!self) return;
            if (eng::Text* tt = self->text.get()) eng::UiTweens::Fade(*tt, 0, 0.1f);
            if (eng::CanvasGroup* g = self->_Gold.get()) eng::UiTweens::Fade(*g, 0, 0.1f);
            self->IsOpen = true;
        });
        const eng::Vec3 top = Screen + eng::Vec3(0, 1, 0);
        eng::Tweens::To([self] { return self ? self->Screen : eng::Vec3(0); },
                        [self](const eng::Vec3& v) {
                            if (!self) return;
                            self->Screen = v;
                            self->transform().SetLocalPosition(self->ScreeToUiPos2(v));
                        },
                        top, 1.0f)
            ->SetTarget(this);
        return;
    }
    // Three draws in this order: height, side, size.
    Screen.y += eng::Random::Range(-1.1f, 1.1f);
    // Only Screen is scattered; _start_pos keeps the unscattered point. With pos.y = 0 the number
    // starts at 1.3 and ends between 0.2 and 2.4.
    Screen.x += eng::Random::Range(-1.1f, 1.1f);
    const float s = eng::Random::Range(0.8f, 1.8f);
    if (eng::CanvasGroup* g = _Gold.get()) g->alpha = 0;
    t->text = DamageText(damage);
    t->color = isHead ? eng::Color{1, 0, 0, 0} : eng::Color{1, 1, 1, 0};
    eng::UiTweens::Fade(*t, 1, 0.1f)->SetTarget(t);
    eng::Tweens::Scale(t->transform(), s, 0.8f)->SetTarget(t);
    transform().SetLocalPosition(ScreeToUiPos());
    // The fade-out follows the fade-in: started together, the longer fade
    // would hold the number at its starting alpha of 0 and it would never show.
    eng::UiTweens::Fade(*t, 0, 1.4f)->SetDelay(0.1f)->SetTarget(t)->OnComplete([self] {
        if (self) self->IsOpen = true;
    });
    // _start_pos is the moving point here, not a fixed origin: the tween carries it to the
    // scattered end in 0.7 s, and ScreeToUiPos projects it anew at each step.
    const eng::Vec3 end = Screen;
    eng::Tweens::To([self] { return self ? self->_start_pos : eng::Vec3(0); },
                    [self](const eng::Vec3& v) {
                        if (!self) return;
                        self->_start_pos = v;
                        self->transform().SetLocalPosition(self->ScreeToUiPos());
                    },
                    end, 0.7f)
        ->SetEase(eng::Ease::OutQuad)
        ->SetTarget(this);
}

eng::Vec3 TextMove::ScreeToUiPos() {
    return MapToRect(_start_pos);
}

eng::Vec3 TextMove::ScreeToUiPos2(eng::Vec3 pos) {
    return MapToRect(pos);
}

// Returns zero if WorldToDisplay leaves local unwritten, since its result is not looked at here.
eng::Vec3 TextMove::MapToRect(eng::Vec3 world) {
    eng::Vec3 local(0);
    WorldToDisplay(world, Rect.get(), local);
    return local;
}
