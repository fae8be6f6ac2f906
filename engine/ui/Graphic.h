#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace eng {

class Canvas;

// Anything drawn on a canvas (images and texts). A graphic with raycastTarget
// set is what the pointer hits.
class Graphic : public Behaviour {
public:
    Color color;
    bool raycastTarget = true;
    // An extra test for hits, given the screen point and the point in the rect's
    // own space: a round button can refuse its corners.
    std::function<bool(Vec2 screen, Vec2 local)> raycastFilter;

    // A second alpha on top of the colour's, as a fade of the drawn result
    // (the toggle's check mark uses it). It is not part of the prefab data.
    float canvasAlpha() const { return canvasAlpha_; }
    void SetCanvasAlpha(float a) { canvasAlpha_ = Clamp01(a); }
    // Fades the canvas alpha; returns the tween (null for an instant change).
    Tween* CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    void SetAlpha(float a) { color.a = a; }

    // The nearest canvas up the tree, or null when the graphic is on none.
    Canvas* canvas() const;
    // True when the point passes the raycast filter and every RaycastFilter
    // component on the object (the rect test is the caller's).
    bool PassesFilter(Vec2 screen, Vec2 local) const;

    void OnCreate() override;
    void OnDestroy() override;

    template <class T>
    static void GraphicFields(FieldList<T>& f) {
        EW_FIELDS(f, Graphic, color, raycastTarget);
    }

private:
    float canvasAlpha_ = 1;
    Ref<Tween> crossFade_;
};

}  // namespace eng
