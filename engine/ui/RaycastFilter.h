#pragma once
#include "engine/core/Math.h"

namespace eng {

class Camera;

// A component that decides, beside a graphic on the same object, whether a
// pointer at a screen point hits that graphic. The hit test asks every filter
// on the graphic's object; one false lets the point through to what lies
// below. A full-screen overlay with a hole takes every point but those inside
// the hole this way.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    // eventCamera is the canvas's camera, or null for an overlay canvas.
    virtual bool IsRaycastLocationValid(Vec2 screen, const Camera* eventCamera) const = 0;
};

}  // namespace eng
