/*
 * Turns an image's material into the values needed to draw its hole or its sweep of light. The
 * material's JSON names the shader; HoleOf and ShineOf compare that name with the built-in ones
 * and return a "none" or "off" result when it does not match. Shine parameters are layered:
 * built-in default, then material file, then image.
 */
#include "engine/ui/UiMaterial.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assets.h"
#include "engine/ui/Image.h"

namespace eng {
namespace {

std::shared_ptr<const Json> MaterialFile(const std::string& material) {
    if (material.empty()) return nullptr;
    std::shared_ptr<const Json> j = Assets::LoadResourceJson(material);
    if (!j) Assets::ReportMissing("material", material);
    return j;
}

// A parameter: the image's own value, else the material file's, else the fallback.
float FloatParam(const Image& image, const Json* file, const char* name, float fallback) {
    if (file && file->contains("floats") && (*file)["floats"].is_object()) {
        const Json& v = (*file)["floats"].value(name, Json());
        if (v.is_number()) fallback = v.get<float>();
    }
    return image.GetMaterialFloat(name, fallback);
}

// The file's value counts only if it is an array of exactly four numbers; otherwise the fallback
// stays and the image may still override it.
Color ColorParam(const Image& image, const Json* file, const char* name, Color fallback) {
    Vec4 c(fallback.r, fallback.g, fallback.b, fallback.a);
    if (file && file->contains("vectors") && (*file)["vectors"].is_object()) {
        const Json& v = (*file)["vectors"].value(name, Json());
        if (v.is_array() && v.size() == 4 &&
            std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); }))
            c = Vec4(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>());
    }
    c = image.GetMaterialVector(name, c);
    return {c.x, c.y, c.z, c.w};
}

}  // namespace

float UiShine::Centre(double seconds) const {
    // Also keeps the modulo and the division below away from zero.
    if (sweep <= 0 || period <= 0) return -1;
    // A period shorter than the sweep is raised to it, so sweeps run back to back instead of being
    // cut off.
    const double phase = std::fmod(std::max(0.0, seconds), static_cast<double>(std::max(period, sweep)));
    if (phase >= sweep) return -1 - width;
    const float start = -width, end = 1 + slant + width;
    // With the defaults the centre runs from -0.2 to 1.6 in 0.8 seconds. At 2.4 seconds the phase
    // is 0.4, halfway, which gives 0.7; at 1 second the sweep is over and the result above is
    // -1.2.
    return start + (end - start) * static_cast<float>(phase / sweep);
}

std::string UiMaterial::ShaderOf(const std::string& material) {
    const std::shared_ptr<const Json> j = MaterialFile(material);
    if (!j) return "";
    auto it = j->find("shader");
    return it != j->end() && it->is_string() ? it->get<std::string>() : "";
}

UiShine UiMaterial::ShineOf(const Image& image) {
    UiShine s;
    const std::shared_ptr<const Json> file = MaterialFile(image.material());
    if (!file || file->value("shader", "") != kShine) return s;
    s.on = true;
    s.width = FloatParam(image, file.get(), "_ShineWidth", s.width);
    s.sweep = FloatParam(image, file.get(), "_ShineSweep", s.sweep);
    s.period = FloatParam(image, file.get(), "_ShinePeriod", s.period);
    s.slant = FloatParam(image, file.get(), "_ShineSlant", s.slant);
    s.color = ColorParam(image, file.get(), "_ShineColor", s.color);
    return s;
}

UiHole UiMaterial::HoleOf(const Image& image) {
    UiHole hole;
    const std::string shader = ShaderOf(image.material());
    const Vec4 c = image.GetMaterialVector("_Center");
    hole.centre = Vec2(c.x, c.y);
    if (shader == kHoleRect) {
        hole.shape = UiHole::Shape::Rect;
        hole.half = Vec2(image.GetMaterialFloat("_SliderX"), image.GetMaterialFloat("_SliderY"));
    } else if (shader == kHoleCircle) {
        hole.shape = UiHole::Shape::Circle;
        // One number fills both components, so a radius of 50 gives (50, 50).
        hole.half = Vec2(image.GetMaterialFloat("_Slider"));
    }
    return hole;
}

}  // namespace eng
