#include "engine/ui/UiMaterial.h"

#include "engine/core/Assets.h"
#include "engine/ui/Image.h"

namespace eng {

std::string UiMaterial::ShaderOf(const std::string& material) {
    if (material.empty()) return "";
    const std::shared_ptr<const Json> j = Assets::LoadResourceJson(material);
    if (!j) {
        Assets::ReportMissing("material", material);
        return "";
    }
    auto it = j->find("shader");
    return it != j->end() && it->is_string() ? it->get<std::string>() : "";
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
        hole.half = Vec2(image.GetMaterialFloat("_Slider"));
    }
    return hole;
}

}  // namespace eng
