#pragma once
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontSet.h"
#include "engine/render/TextFit.h"

namespace eng {

class GlRenderer;

// A rendered block of text, uploaded as a texture, and how it was fitted.
struct TextImage {
    unsigned texture = 0;
    int width = 0, height = 0;
    FittedText fit;
};

enum class TextAlign { Left, Center, Right };

// Turns text into textures, keeping recently used ones. The text is fitted
// into its box first (TextFit): lines break at '\n' and, when the box wraps,
// where the line-breaking rules allow (TextLayout).
class TextCache {
public:
    explicit TextCache(GlRenderer& gl) : gl_(gl) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null when no font could be opened; text then draws as nothing.
    const TextImage* Get(const std::vector<GlyphRun>& runs, const TextBox& box, TextAlign align);
    // Text at one size, broken only where it must be (maxWidth <= 0: at line feeds).
    const TextImage* Get(const std::vector<GlyphRun>& runs, int pixelSize, int maxWidth, TextAlign align);

private:
    RgbaCanvas Rasterise(const FittedText& fit, TextAlign align);

    GlRenderer& gl_;
    FontSet fonts_;
    struct Entry {
        std::string key;
        TextImage image;
    };
    std::list<Entry> lru_;
    std::map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace eng
