#pragma once
#include <string>
#include <vector>

#include "engine/render/TextLayout.h"

namespace eng {

// The distance between lines, and from a line's top to its baseline.
struct LineMetrics {
    int lineHeight = 0, ascent = 0;
};

// What text is measured with: the fonts, or a stand-in in tests.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The width in pixels of text on one line at a pixel size.
    virtual int Width(int pixelSize, const std::string& utf8) = 0;
    // The line metrics a text needs at a pixel size (taller for Chinese).
    virtual LineMetrics Lines(int pixelSize, const std::string& utf8) = 0;
};

// The box a text is laid out in, in pixels.
struct TextBox {
    int width = 0, height = 0;
    int pixelSize = 14;
    // When bounded, the text is made smaller down to this size until it fits.
    int minPixelSize = 14;
    bool wrap = false;  // lines break at the box's width
    // The box holds the text: it shrinks, then lines past the bottom are left
    // out and what is still too wide is cut at the box's edge.
    bool bounded = false;
    bool ellipsis = false;  // a cut text ends with "…" on the last line shown
};

// A text laid out in its box: the size it is drawn at and the lines shown.
struct FittedText {
    int pixelSize = 0;
    LineMetrics metrics;
    std::vector<TextLayout::Line> lines;
    int width = 0, height = 0;  // of the lines shown
    bool cut = false;           // part of the text is not shown
};

// Fits a text into its box: the largest size from pixelSize down to
// minPixelSize at which every line fits; at the smallest size, the lines that
// fit, the last one ending in "…" when anything was left out (ellipsis), or
// else cut where the box ends (the renderer clips at the box).
class TextFit {
public:
    static constexpr const char* kEllipsis = "\u2026";
    static FittedText Fit(const std::vector<GlyphRun>& runs, const TextBox& box, TextMetrics& metrics);
};

}  // namespace eng
