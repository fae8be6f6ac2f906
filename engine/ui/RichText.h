#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A stretch of text in one style.
struct TextRun {
    std::string text;
    bool hasColor = false;  // false: the text's own colour
    Color color;            // the tag's colour when hasColor
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the text's own size
    bool operator==(const TextRun&) const = default;
};

// One line of a text: a line break starts the next one.
struct TextLine {
    std::vector<TextRun> runs;
    bool operator==(const TextLine&) const = default;
};

// The rich-text markup of UI texts: <color=#RRGGBB> or <color=#RRGGBBAA> (a
// few colour names too, spaces and quotes inside the tag are tolerated),
// <b>, <i>, <size=N>, each closed by its </...>. A tag that does not parse, or a
// closing tag with nothing open, stays in the text as written. A tag left open
// runs to the end of the text.
class RichText {
public:
    static std::vector<TextLine> Parse(std::string_view source, bool rich = true);
    // The text without its markup, line breaks kept.
    static std::string Strip(std::string_view source);
    // "#RRGGBB", "#RRGGBBAA" or a colour name.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace eng
