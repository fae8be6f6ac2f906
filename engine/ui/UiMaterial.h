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

// Image materials: resource files ("Material/Name" → Resources/Material/Name.json)
// naming the shader that draws the image, {"shader": "UI/HoleRect"}, whose
// named parameters live on the image. Two shaders are built in besides the
// plain one: a rectangular and a round hole in an overlay, placed by "_Center"
// (x, y in canvas units) and sized by "_SliderX"/"_SliderY" (half-extents) or
// "_Slider" (radius).
class UiMaterial {
public:
    static constexpr const char* kHoleRect = "UI/HoleRect";
    static constexpr const char* kHoleCircle = "UI/HoleCircle";

    // The shader a material names; "" for no material, or a material file that
    // is missing (reported once) or names none.
    static std::string ShaderOf(const std::string& material);
    // The hole an image's material and parameters cut; Shape::None for any other material.
    static UiHole HoleOf(const Image& image);
};

}  // namespace eng
