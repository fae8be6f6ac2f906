/*
 * Turns a marked-up string into coloured runs and measures them with TextFit. The string is parsed
 * in lines(), whose cache feeds plainText and Runs; Shown and PreferredSize then fit those runs
 * into a box. Shown uses the object's rect at a pixel scale, while PreferredSize asks what room
 * the text would take and remembers its last answer.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/FontSet.h"
#include "engine/ui/RectLayout.h"

namespace eng {

const std::vector<TextLine>& Text::lines() const {
    // parsed_ forces the first parse: an empty string with rich text on would otherwise match the
    // cache's initial keys.
    if (!parsed_ || parsedText_ != text || parsedRich_ != supportRichText) {
        lines_ = RichText::Parse(text, supportRichText);
        parsedText_ = text;
        parsedRich_ = supportRichText;
        parsed_ = true;
    }
    return lines_;
}

std::string Text::plainText() const {
    std::string out;
    const auto& ls = lines();
    for (size_t i = 0; i < ls.size(); ++i) {
        if (i) out.push_back('\n');
        for (const auto& r : ls[i].runs) out += r.text;
    }
    return out;
}

Color Text::RunColor(const TextRun& run, float extraAlpha) const {
    Color c = run.hasColor ? run.color : color;
    // An untagged run already carries the text's alpha, so only a tag's colour is multiplied by
    // it. Tag, text and extra alphas of 0.5 each give 0.125.
    if (run.hasColor) c.a *= color.a;
    c.a *= extraAlpha;
    return c;
}

std::vector<GlyphRun> Text::Runs(float extraAlpha) const {
    std::vector<GlyphRun> runs;
    const auto& ls = lines();
    for (size_t i = 0; i < ls.size(); ++i) {
        if (i > 0) runs.push_back({"\n", color});
        for (const auto& run : ls[i].runs) runs.push_back({run.text, RunColor(run, extraAlpha)});
    }
    return runs;
}

TextBox Text::BoxFor(Vec2 rectPixels, float pixelsPerUnit) const {
    auto pixels = [&](float units) {
        // At least one pixel, however small the scale: 14 units at 1.5 give 21, and 14 at 0.01
        // give 1.
        return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
    };
    TextBox box;
    box.width = std::max(0, static_cast<int>(std::lround(rectPixels.x)));
    box.height = std::max(0, static_cast<int>(std::lround(rectPixels.y)));
    box.pixelSize = pixels(static_cast<float>(fontSize));
    // Never above pixelSize, even if minSize exceeds fontSize. Without bestFit the two are equal,
    // which leaves no range to shrink in.
    box.minPixelSize = bestFit ? std::min(box.pixelSize, pixels(static_cast<float>(minSize))) : box.pixelSize;
    box.wrap = horizontalOverflow == Overflow::Wrap;
    box.bounded = fitsItsRect();
    box.ellipsis = ellipsis;
    return box;
}

FittedText Text::Shown(float pixelsPerUnit) const {
    const Vec2 size = RectLayout::Size(transform()) * pixelsPerUnit;
    return TextFit::Fit(Runs(), BoxFor(size, pixelsPerUnit), FontSet::Shared());
}

Vec2 Text::PreferredSize(float wrapWidth) const {
    // One entry only: asking in turn for two widths measures the text each time.
    Preferred& p = preferred_;
    const bool wrap = horizontalOverflow == Overflow::Wrap;
    if (p.text == text && p.fontSize == fontSize && p.wrap == wrap && p.rich == supportRichText &&
        p.width == wrapWidth)
        return p.size;
    TextBox box;
    box.pixelSize = box.minPixelSize = std::max(1, fontSize);
    box.wrap = horizontalOverflow == Overflow::Wrap && wrapWidth > 0;
    // Rounded down so the whole-pixel box is not wider than the width asked for: 99.7 becomes 99.
    box.width = box.wrap ? static_cast<int>(std::floor(wrapWidth)) : 0;
    const FittedText f = TextFit::Fit(Runs(), box, FontSet::Shared());
    p = {text, fontSize, wrap, supportRichText, wrapWidth, Vec2(f.width, f.height)};
    return p.size;
}

void Text::Fields(FieldList<Text>& f) {
    GraphicFields(f);
    EW_FIELDS(f, Text, text, font, fontSize, fontStyle, alignment, lineSpacing, supportRichText,
              horizontalOverflow, verticalOverflow, bestFit, minSize, ellipsis);
}

EW_COMPONENT(Text);

}  // namespace eng
