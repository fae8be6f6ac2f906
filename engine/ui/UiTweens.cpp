/*
 * Builds tweens that read and write one UI value through a getter and a setter. FloatOf and Vec2Of
 * hold the shared pattern: capture a weak handle, create the tween, then tie it to its owner with
 * SetTarget. Colour and single-axis moves follow the same pattern by hand.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"

namespace eng::UiTweens {
namespace {
// The setters hold weak handles: a step after the target died must not touch it
// (the manager kills the tween at its next step, but a sequence may apply first).
template <class T, class Get, class Set>
Tween* FloatOf(T& target, Object* owner, float to, float duration, Get get, Set set) {
    // Captured by value in both lambdas, which run long after this call returns. Capturing target
    // itself would leave them a dangling reference once the object is destroyed.
    Ref<T> ref(&target);
    // A dead target reads as 0, which does no harm because the setter then writes nothing.
    Tween* t = Tweens::To([ref, get] { return ref ? get(*ref) : 0.0f; },
                          [ref, set](const float& v) {
                              if (ref) set(*ref, v);
                          },
                          to, duration);
    return t->SetTarget(owner);
}

// Holds the GameObject and fetches its transform at each step. Plain function pointers are enough
// for get and set, since the lambdas passed in capture nothing.
Tween* Vec2Of(Transform& t, Vec2 to, float duration, Vec2 (*get)(Transform&), void (*set)(Transform&, Vec2)) {
    Ref<GameObject> obj(t.gameObject());
    Tween* tw = Tweens::To([obj, get] { return obj ? get(obj->transform()) : Vec2(0); },
                           [obj, set](const Vec2& v) {
                               if (obj) set(obj->transform(), v);
                           },
                           to, duration);
    return tw->SetTarget(t.gameObject());
}
}  // namespace

// Writes only the colour's alpha, leaving red, green and blue to others.
Tween* Fade(Graphic& g, float to, float d) {
    return FloatOf(
        g, &g, to, d, [](Graphic& x) { return x.color.a; }, [](Graphic& x, float v) { x.color.a = v; });
}

// Writes the whole colour, alpha included, so it competes with a Fade running on the same graphic.
Tween* ColorTo(Graphic& g, Color to, float d) {
    Ref<Graphic> ref(&g);
    Tween* t = Tweens::ToColor([ref] { return ref ? ref->color : Color{}; },
                               [ref](const Color& c) {
                                   if (ref) ref->color = c;
                               },
                               to, d);
    return t->SetTarget(&g);
}

// Changes the group's alpha rather than any graphic's colour, so the graphics below keep their own
// alpha and fade together.
Tween* Fade(CanvasGroup& g, float to, float d) {
    return FloatOf(
        g, &g, to, d, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float v) { x.alpha = v; });
}

// Goes through SetFillAmount rather than a field, so each step takes the same path as a change
// made by code.
Tween* FillAmount(Image& image, float to, float d) {
    return FloatOf(
        image, &image, to, d, [](Image& x) { return x.fillAmount(); },
        [](Image& x, float v) { x.SetFillAmount(v); });
}

Tween* Value(Slider& s, float to, float d) {
    return FloatOf(
        s, &s, to, d, [](Slider& x) { return x.value(); }, [](Slider& x, float v) { x.SetValue(v); });
}

Tween* AnchorPos(Transform& t, Vec2 to, float d) {
    return Vec2Of(
        t, to, d, [](Transform& x) { return RectLayout::GetAnchoredPosition(x); },
        [](Transform& x, Vec2 v) { RectLayout::SetAnchoredPosition(x, v); });
}

// Reads x and writes through the x setter rather than the whole position, so it can be paired with
// AnchorPosY with separate targets and durations.
Tween* AnchorPosX(Transform& t, float to, float d) {
    Ref<GameObject> obj(t.gameObject());
    Tween* tw = Tweens::To([obj] { return obj ? RectLayout::GetAnchoredPosition(obj->transform()).x : 0.0f; },
                           [obj](const float& v) {
                               if (obj) RectLayout::SetAnchoredPositionX(obj->transform(), v);
                           },
                           to, d);
    return tw->SetTarget(t.gameObject());
}

Tween* AnchorPosY(Transform& t, float to, float d) {
    Ref<GameObject> obj(t.gameObject());
    Tween* tw = Tweens::To([obj] { return obj ? RectLayout::GetAnchoredPosition(obj->transform()).y : 0.0f; },
                           [obj](const float& v) {
                               if (obj) RectLayout::SetAnchoredPositionY(obj->transform(), v);
                           },
                           to, d);
    return tw->SetTarget(t.gameObject());
}

// Writes into the rect data that EnsureRect returns by reference; the getter and the setter both
// go through it.
Tween* SizeDelta(Transform& t, Vec2 to, float d) {
    return Vec2Of(
        t, to, d, [](Transform& x) { return x.EnsureRect().sizeDelta; },
        [](Transform& x, Vec2 v) { x.EnsureRect().sizeDelta = v; });
}

}  // namespace eng::UiTweens
