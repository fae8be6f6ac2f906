#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

class GuidanceEventPenetrate;

// The part the guide's two hole controllers share: attached at run time to the
// mask image, they place a hole over the target (centre in "_Center", in the
// canvas's local units) and shrink it each frame from the whole screen onto
// the target. The shape is the subclass's.
class GuidanceController : public eng::Behaviour {
public:
    eng::Ref<eng::Image> Target;
    std::array<eng::Vec3, 4>
        _corners{};  // the target's world corners: bottom-left, top-left, top-right, bottom-right
    eng::Ref<eng::Image> _material;  // the mask image whose material takes the parameters
    eng::Ref<GuidanceEventPenetrate> _eventPenetrate;

    void SetTarget(eng::Image* target) { Target = target; }
    // Places the hole over Target and opens it as wide as the screen.
    virtual void MAwake() = 0;

    // The canvas of the object named "Canvas", where the hole's units live.
    static eng::Canvas* GuideCanvas();
    // A world point's x and y taken as a screen point, in the canvas's local units.
    static eng::Vec2 WorldToCanvasPos(eng::Canvas& canvas, eng::Vec3 world);
    // The farthest of the canvas's own corners from a canvas point, over the
    // corners whose index has the given parity (0 even, 1 odd, −1 all).
    static float FarthestCorner(eng::Canvas& canvas, eng::Vec2 from, int parity);

protected:
    // Reads the target's corners, finds the mask image and the pass-through
    // filter (which takes the target), and writes "_Center". False without a
    // target or a canvas.
    bool PlaceCentre(eng::Canvas*& canvas, eng::Vec2& centre);
    // One frame of the shrink of a value towards its end, written to the
    // material parameter only when it moved.
    void Shrink(float& current, float end, float& velocity, float smoothTime, const char* parameter);
};
