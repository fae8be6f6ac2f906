#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastFilter.h"

// A rectangular hole that a scene places by hand on a mask image, over a
// target set in the scene: it opens from the screen's size onto the target and
// lets taps inside the target through. No code attaches it.
class RecttMask : public eng::Behaviour, public eng::RaycastFilter {
public:
    eng::Ref<eng::Image> Target;
    eng::Ref<eng::Canvas> Canvas;
    eng::Ref<eng::Image> mask;
    eng::Ref<eng::Camera> Camera;
    float showX = 0, showY = 0;        // the final half-extents
    float _SliderX = 0, _SliderY = 0;  // the current ones
    eng::Ref<eng::Image> maskMaterial;
    float speed = 0.5f;
    float vespeedX = 0, vespeedY = 0;

    static void Fields(eng::FieldList<RecttMask>& f) { EW_FIELDS(f, RecttMask, Target); }

    void OnStart() override;
    void OnUpdate() override;
    bool IsRaycastLocationValid(eng::Vec2 screen, const eng::Camera* eventCamera) const override;
    // A canvas point as a 3-float point with z = 0.
    static eng::Vec3 GetWolrdToUi(eng::Canvas& canvas, eng::Vec2 world);
};
