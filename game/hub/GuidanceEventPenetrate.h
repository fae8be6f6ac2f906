#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastFilter.h"

// The guide mask's pass-through: the mask takes every tap except those inside
// its target, which reach the control under the hole.
class GuidanceEventPenetrate : public eng::Behaviour, public eng::RaycastFilter {
public:
    eng::Ref<eng::Image> _targetImage;

    void SetTargetImage(eng::Image* target) { _targetImage = target; }
    // True (the mask takes the tap) unless the point lies inside the target.
    bool IsRaycastLocationValid(eng::Vec2 screen, const eng::Camera* eventCamera) const override;
    // The same rule for any target: no target takes every tap.
    static bool OutsideTarget(eng::Image* target, eng::Vec2 screen);
};
