#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

// A sprite (or a plain rectangle in its colour when no sprite is set) drawn
// over the object's rect.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    // Filled images show fillAmount of the picture: cut along an axis, or swept
    // round a corner (90), an edge's midpoint (180) or the centre (360).
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
    // Radial180 0 bottom, 1 left, 2 top, 3 right; Radial360 0 bottom, 1 right, 2 top, 3 left.

    std::string sprite;  // the sprite's name in the game's sprite lists; "" draws a plain rectangle
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return Clamp01(fillAmount_); }
    void SetFillAmount(float v) { fillAmount_ = Clamp01(v); }

    // The material by resource path ("Material/ShineShader"); "" is the plain UI material.
    const std::string& material() const { return material_; }
    // A new material starts with none of the old one's parameters.
    void SetMaterial(const std::string& resourcePath);
    void SetMaterialFloat(const std::string& name, float v) { materialFloats_[name] = v; }
    void SetMaterialVector(const std::string& name, Vec4 v) { materialVectors_[name] = v; }
    float GetMaterialFloat(const std::string& name, float fallback = 0) const;
    Vec4 GetMaterialVector(const std::string& name, Vec4 fallback = Vec4(0)) const;
    const std::map<std::string, float>& materialFloats() const { return materialFloats_; }
    const std::map<std::string, Vec4>& materialVectors() const { return materialVectors_; }

    // Sizes the rect to the sprite's pixel size; false when the sprite's size is unknown.
    bool SetNativeSize();

    // How sprite sizes are found. The default reads the width and height of the
    // PNG file of the named resource; the game may install its sprite lists' own.
    using SpriteSizeLookup = std::function<std::optional<Vec2>(const std::string& sprite)>;
    static void SetSpriteSizeLookup(SpriteSizeLookup lookup);
    static std::optional<Vec2> SpriteSize(const std::string& sprite);
    // Width and height from a PNG file's header; nullopt when it is not a PNG.
    static std::optional<Vec2> ReadPngSize(const std::string& path);

    static void Fields(FieldList<Image>& f);

private:
    float fillAmount_ = 1;
    std::string material_;
    std::map<std::string, float> materialFloats_;
    std::map<std::string, Vec4> materialVectors_;
};

NLOHMANN_JSON_SERIALIZE_ENUM(Image::Type, {{Image::Type::Simple, "Simple"},
                                           {Image::Type::Sliced, "Sliced"},
                                           {Image::Type::Tiled, "Tiled"},
                                           {Image::Type::Filled, "Filled"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Image::FillMethod, {{Image::FillMethod::Horizontal, "Horizontal"},
                                                 {Image::FillMethod::Vertical, "Vertical"},
                                                 {Image::FillMethod::Radial90, "Radial90"},
                                                 {Image::FillMethod::Radial180, "Radial180"},
                                                 {Image::FillMethod::Radial360, "Radial360"}})

}  // namespace eng
