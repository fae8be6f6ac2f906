#pragma once
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class Slider;

// Tweens of UI values, made with eng::Tweens. Each is targeted at the
// component (or the object for rect moves), so it dies with it and
// Tweens::Kill(component) stops it.
namespace UiTweens {
// Alpha of an image's or a text's colour.
Tween* Fade(Graphic& g, float to, float duration);
Tween* ColorTo(Graphic& g, Color to, float duration);
Tween* Fade(CanvasGroup& g, float to, float duration);
Tween* FillAmount(Image& image, float to, float duration);
// The slider's value, through SetValue, so its change event fires each step.
Tween* Value(Slider& slider, float to, float duration);
Tween* AnchorPos(Transform& t, Vec2 to, float duration);
Tween* AnchorPosX(Transform& t, float to, float duration);
Tween* AnchorPosY(Transform& t, float to, float duration);
Tween* SizeDelta(Transform& t, Vec2 to, float duration);
}  // namespace UiTweens

}  // namespace eng
