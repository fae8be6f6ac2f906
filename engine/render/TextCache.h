#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GlRenderer;

// A run of text in one colour.
struct GlyphRun {
    std::string text;
    Color color;
};

// A rendered block of text, uploaded as a texture.
struct TextImage {
    unsigned texture = 0;
    int width = 0, height = 0;
};

enum class TextAlign { Left, Center, Right };

// Turns text into textures with SDL2_ttf and DejaVu, keeping recently used
// ones. Lines break at '\n' and, when maxWidth > 0, between words.
class TextCache {
public:
    explicit TextCache(GlRenderer& gl) : gl_(gl) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null when no font could be opened; text then draws as nothing.
    const TextImage* Get(const std::vector<GlyphRun>& runs, int pixelSize, int maxWidth, TextAlign align);
    static std::string FontPath();

private:
    void* Font(int size);
    std::vector<std::uint8_t> Rasterise(const std::vector<GlyphRun>& runs, int size, int maxWidth,
                                        TextAlign align, int& w, int& h);

    GlRenderer& gl_;
    std::map<int, void*> fonts_;
    struct Entry {
        std::string key;
        TextImage image;
    };
    std::list<Entry> lru_;
    std::map<std::string, std::list<Entry>::iterator> index_;
    bool ttfReady_ = false;
    bool ttfFailed_ = false;
};

}  // namespace eng
