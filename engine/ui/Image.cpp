/*
 * Keeps an image's material parameters, finds sprite sizes and lists the serialized fields.
 * SetNativeSize asks SpriteSize, which uses the installed lookup if there is one and otherwise
 * finds the PNG and reads its header. The lookup is shared by all images.
 */
#include "engine/ui/Image.h"

#include <array>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"

namespace eng {

namespace {
Image::SpriteSizeLookup& Lookup() {
    // Being local, the static is built on first use, so a lookup can be installed even during
    // static initialization. It starts empty, which selects the PNG route.
    static Image::SpriteSizeLookup lookup;
    return lookup;
}
}  // namespace

void Image::SetMaterial(const std::string& resourcePath) {
    // Setting the same path again keeps the parameters already set.
    if (resourcePath == material_) return;
    material_ = resourcePath;
    materialFloats_.clear();
    materialVectors_.clear();
}

float Image::GetMaterialFloat(const std::string& name, float fallback) const {
    auto it = materialFloats_.find(name);
    return it == materialFloats_.end() ? fallback : it->second;
}

Vec4 Image::GetMaterialVector(const std::string& name, Vec4 fallback) const {
    auto it = materialVectors_.find(name);
    return it == materialVectors_.end() ? fallback : it->second;
}

void Image::SetSpriteSizeLookup(SpriteSizeLookup lookup) {
    Lookup() = std::move(lookup);
}

std::optional<Vec2> Image::ReadPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A PNG opens with an 8-byte signature, a 4-byte chunk length and the type IHDR, then width at
    // byte 16 and height at byte 20. These 24 bytes are enough, and a shorter file fails the read.
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
    static constexpr unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[static_cast<size_t>(i)] != kSig[i]) return std::nullopt;
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return std::nullopt;
    auto be32 = [&](size_t at) {
        return (std::uint32_t(h[at]) << 24) | (std::uint32_t(h[at + 1]) << 16) |
               (std::uint32_t(h[at + 2]) << 8) | std::uint32_t(h[at + 3]);
    };
    return Vec2(static_cast<float>(be32(16)), static_cast<float>(be32(20)));
}

std::optional<Vec2> Image::SpriteSize(const std::string& sprite) {
    if (sprite.empty()) return std::nullopt;
    // An installed lookup has the last word: if it returns nullopt, no PNG is tried.
    if (Lookup()) return Lookup()(sprite);
    const std::string file = Assets::FindResourceFile(sprite, {".png"});
    if (file.empty()) return std::nullopt;
    return ReadPngSize(file);
}

bool Image::SetNativeSize() {
    const auto size = SpriteSize(sprite);
    if (!size) return false;
    RectLayout::SetSize(transform(), *size);
    return true;
}

// Loading writes fillAmount_ directly, past the clamp in SetFillAmount, which is why fillAmount()
// clamps again on reading.
void Image::Fields(FieldList<Image>& f) {
    GraphicFields(f);
    // "type" names the component in prefab JSON, so the image type goes by another name.
    EW_FIELDS(f, Image, sprite, fillMethod, fillOrigin, fillClockwise, preserveAspect)
        .Add("imageType", &Image::type)
        .Add("fillAmount", &Image::fillAmount_)
        .Add("material", &Image::material_)
        .Add("materialFloats", &Image::materialFloats_)
        .Add("materialVectors", &Image::materialVectors_);
}

EW_COMPONENT(Image);

}  // namespace eng
