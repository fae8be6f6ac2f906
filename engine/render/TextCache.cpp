/*
 * Turns runs of coloured text into textures and keeps the latest used. Get builds a key from the
 * text and box, and on a miss fits the text, draws it into a pixel canvas and uploads that. The
 * list holds the entries, newest first, and the map points into it, so both must change together.
 */
#include "engine/render/TextCache.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/GlRenderer.h"

namespace eng {
namespace {
constexpr size_t kMaxEntries = 512;

std::string Key(const std::vector<GlyphRun>& runs, const TextBox& b, TextAlign align) {
    // Only what changes the picture: a text that neither wraps nor fits its box
    // looks the same in a box of any size.
    const int w = b.wrap || b.bounded ? b.width : 0, h = b.bounded ? b.height : 0;
    // Fitting ignores the minimum size of an unbounded box, so the key does too, and boxes
    // differing just in that share a texture.
    const int min = b.bounded ? b.minPixelSize : b.pixelSize;
    char head[128];
    std::snprintf(head, sizeof head, "%d,%d,%d,%d,%d%d%d,%d", w, h, b.pixelSize, min, b.wrap, b.bounded,
                  b.ellipsis, static_cast<int>(align));
    std::string k = head;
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

RgbaCanvas TextCache::Rasterise(const FittedText& fit, TextAlign align) {
    const int size = fit.pixelSize;
    const LineMetrics& m = fit.metrics;
    RgbaCanvas c;
    // Empty text still gets a canvas of at least one transparent pixel.
    c.width = std::max(1, fit.width);
    c.height = std::max(1, fit.height);
    c.pixels.assign(static_cast<size_t>(c.width) * c.height * 4, 0);
    for (size_t li = 0; li < fit.lines.size(); ++li) {
        const auto& l = fit.lines[li];
        // The canvas is as wide as the widest line: in one of 100, a centred line of 61 starts at
        // 19.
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
    TextBox box;
    box.pixelSize = box.minPixelSize = pixelSize;
    box.width = std::max(0, maxWidth);
    box.wrap = maxWidth > 0;
    return Get(runs, box, align);
}

const TextImage* TextCache::Get(const std::vector<GlyphRun>& runs, const TextBox& box, TextAlign align) {
    if (box.pixelSize <= 0 || !fonts_.Open(box.pixelSize)) return nullptr;
    const std::string key = Key(runs, box, align);
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the node without copying it, so the iterator in the index stays valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        return &it->second->image;
    }
    FittedText fit = TextFit::Fit(runs, box, fonts_);
    const RgbaCanvas c = Rasterise(fit, align);
    TextImage img{gl_.UploadTexture(c.width, c.height, c.pixels.data()), c.width, c.height, std::move(fit)};
    lru_.push_front({key, std::move(img)});
    index_[key] = lru_.begin();
    // The new entry is at the front, so the returned pointer survives this eviction, though later
    // misses can push its entry out. The index is erased before the pop because the key lives in
    // the node.
    if (lru_.size() > kMaxEntries) {
        gl_.DeleteTexture(lru_.back().image.texture);
        index_.erase(lru_.back().key);
        lru_.pop_back();
    }
    return &lru_.front().image;
}

}  // namespace eng
