#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextFit.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// An RGBA picture being drawn into, rows from the top.
struct RgbaCanvas {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

// The faces text is drawn in, with SDL2_ttf: DejaVu Sans, and for the
// characters it has no glyph for (Chinese above all) a CJK font from the
// system's fonts. Without a CJK font the game still runs (logged once), and
// those characters show as DejaVu's empty boxes.
class FontSet final : public TextMetrics {
public:
    FontSet() = default;
    ~FontSet() override;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // False when no font could be opened at this size; text then draws as nothing.
    bool Open(int pixelSize);
    // Taller lines when the text needs the CJK face.
    LineMetrics Lines(int pixelSize, const std::string& utf8) override;
    int Width(int pixelSize, const std::string& utf8) override;
    // Blends the text into the canvas in a colour, its line's top at y.
    void Draw(int pixelSize, const std::string& utf8, const Color& color, int ascent, int x, int y,
              RgbaCanvas& into);

    // The font files: EW_FONT and EW_CJK_FONT override them; "" when none is installed.
    static std::string MainPath();
    static std::string FallbackPath();
    // The faces that text is measured with outside the renderer (layout, and
    // tests reading what is shown): the same files the renderer draws with.
    static FontSet& Shared();

private:
    struct Faces {
        TTF_Font* main = nullptr;
        TTF_Font* fallback = nullptr;  // opened when first needed (Fallback)
        bool fallbackTried = false;
        int size = 0;
    };
    // Stretches of the text that one face draws.
    struct Span {
        TTF_Font* face;
        std::string text;
    };
    std::vector<Span> Spans(Faces& f, const std::string& utf8);
    Faces* FacesAt(int pixelSize);
    TTF_Font* Fallback(Faces& f);
    bool StartTtf();

    std::map<int, Faces> faces_;
    bool ttfReady_ = false;
    bool failed_ = false;
    bool fallbackMissing_ = false;
};

}  // namespace eng
