#include "engine/render/TextCache.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/GlRenderer.h"

namespace eng {
namespace {
constexpr size_t kMaxEntries = 512;

std::string Key(const std::vector<GlyphRun>& runs, int size, int maxWidth, TextAlign align) {
    std::string k =
        std::to_string(size) + "|" + std::to_string(maxWidth) + "|" + std::to_string(static_cast<int>(align));
    for (const auto& r : runs) {
        char c[64];
        std::snprintf(c, sizeof c, "|%.3f,%.3f,%.3f,%.3f|", r.color.r, r.color.g, r.color.b, r.color.a);
        k += c + r.text;
    }
    return k;
}
}  // namespace

TextCache::~TextCache() {
    for (auto& e : lru_) gl_.DeleteTexture(e.image.texture);
}

RgbaCanvas TextCache::Rasterise(const std::vector<GlyphRun>& runs, int size, int maxWidth, TextAlign align) {
    if (!fonts_.Open(size)) return {};
    const auto lines =
        TextLayout::LayOut(runs, maxWidth, [&](const std::string& s) { return fonts_.Measure(size, s); });
    std::string all;
    for (const auto& r : runs) all += r.text;
    const FontSet::Metrics m = fonts_.MetricsFor(size, all);
    RgbaCanvas c;
    c.width = 1;
    for (const auto& l : lines) c.width = std::max(c.width, l.width);
    c.height = std::max(1, m.lineHeight * static_cast<int>(lines.size()));
    c.pixels.assign(static_cast<size_t>(c.width) * c.height * 4, 0);
    for (size_t li = 0; li < lines.size(); ++li) {
        const auto& l = lines[li];
        int x = align == TextAlign::Left
                    ? 0
                    : (align == TextAlign::Center ? (c.width - l.width) / 2 : c.width - l.width);
        for (const auto& p : l.pieces) {
            if (!p.space)
                fonts_.Draw(size, p.text, p.color, m.ascent, x, static_cast<int>(li) * m.lineHeight, c);
            x += p.width;
        }
    }
    return c;
}

const TextImage* TextCache::Get(const std::vector<GlyphRun>& runs, int pixelSize, int maxWidth,
                                TextAlign align) {
    if (pixelSize <= 0) return nullptr;
    const std::string key = Key(runs, pixelSize, maxWidth, align);
    if (auto it = index_.find(key); it != index_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        return &it->second->image;
    }
    const RgbaCanvas c = Rasterise(runs, pixelSize, maxWidth, align);
    if (c.pixels.empty()) return nullptr;
    TextImage img{gl_.UploadTexture(c.width, c.height, c.pixels.data()), c.width, c.height};
    lru_.push_front({key, img});
    index_[key] = lru_.begin();
    if (lru_.size() > kMaxEntries) {
        gl_.DeleteTexture(lru_.back().image.texture);
        index_.erase(lru_.back().key);
        lru_.pop_back();
    }
    return &lru_.front().image;
}

}  // namespace eng
