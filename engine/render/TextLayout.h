#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A run of text in one colour.
struct GlyphRun {
    std::string text;
    Color color;
};

// Breaks runs of text into lines by the Unicode line-breaking rules: always
// at a line feed, and when a width is given wherever the rules allow one that
// is needed to stay within it (after a space, between two Chinese characters,
// never before a closing mark such as "，" or "。"). A word wider than the
// width stays whole on a line of its own: names and numbers are not cut.
class TextLayout {
public:
    struct Piece {
        std::string text;
        Color color;
        int width = 0;
        bool space = false;  // spaces between words: drawn as gaps
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;  // without the spaces at its end
    };
    // The width in pixels of a piece of text on one line.
    using Measure = std::function<int(const std::string& utf8)>;

    // maxWidth <= 0 breaks only at line feeds. Invalid UTF-8 reads as U+FFFD.
    static std::vector<Line> LayOut(const std::vector<GlyphRun>& runs, int maxWidth, const Measure& measure);
};

}  // namespace eng
