#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Image;

// A hole an image's material cuts out of the image: everything of the image
// inside it is left undrawn, so what lies below shows through.
struct UiHole {
    enum class Shape { None, Rect, Circle };
    Shape shape = Shape::None;
    Vec2 centre{0};  // in the local units of the image's root canvas
    Vec2 half{0};    // half-width and half-height of a rectangle; x is a circle's radius
};

// A band of light that sweeps across an image now and then, lighting only the
// image's own pixels: "sweep" seconds to cross, once every "period" seconds.
// Sizes are fractions of the image's width; the band leans by "slant".
struct UiShine {
    bool on = false;
    float width = 0.2f, sweep = 0.8f, period = 2, slant = 0.4f;
    Color color{1, 1, 1, 0.8f};
    // Where the band's centre is along the image at a time in seconds: from
    // just before its left edge to just past its right during a sweep, and
    // off the image (below zero) between sweeps.
    float Centre(double seconds) const;
};

// Image materials: resource files ("Material/Name" → Resources/Material/Name.json)
// naming the shader that draws the image, {"shader": "UI/HoleRect"}, whose
// named parameters live on the image. Two shaders are built in besides the
// plain one: a rectangular and a round hole in an overlay, placed by "_Center"
// (x, y in canvas units) and sized by "_SliderX"/"_SliderY" (half-extents) or
// "_Slider" (radius). The third, "UI/Shine", sweeps a light over the image
// (UiShine: "_ShineWidth", "_ShineSweep", "_ShinePeriod", "_ShineSlant",
// "_ShineColor"). A material file may give its parameters' values,
// {"floats": {...}, "vectors": {...}}; the image's own values come first.
class UiMaterial {
public:
    static constexpr const char* kHoleRect = "UI/HoleRect";
    static constexpr const char* kHoleCircle = "UI/HoleCircle";
    static constexpr const char* kShine = "UI/Shine";

    // The shader a material names; "" for no material, or a material file that
    // is missing (reported once) or names none.
    static std::string ShaderOf(const std::string& material);
    // The hole an image's material and parameters cut; Shape::None for any other material.
    static UiHole HoleOf(const Image& image);
    // The light an image's material sweeps over it; on is false for any other material.
    static UiShine ShineOf(const Image& image);
};

}  // namespace eng
