/*
 * Fits text into a box by laying it out at smaller and smaller pixel sizes until it fits. If even
 * the smallest size is too big, whole lines are dropped from the end and, when the box asks for
 * it, lines are shortened to finish with an ellipsis.
 */
#include "engine/render/TextFit.h"

#include <algorithm>

namespace eng {
namespace {

int WidthOf(const TextLayout::Line& l) {
    int w = 0;
    for (const auto& p : l.pieces) w += p.width;
    return w;
}

void DropTrailingSpaces(TextLayout::Line& l) {
    while (!l.pieces.empty() && l.pieces.back().space) l.pieces.pop_back();
}

// UTF-8 continuation bytes have 10 as their top bits. For "é" (C3 A9) the loop steps over A9 and
// the resize drops C3 as well, so no half character is left.
void PopCodePoint(std::string& s) {
    size_t n = s.size();
    while (n > 0 && (static_cast<unsigned char>(s[n - 1]) & 0xC0) == 0x80) --n;
    s.resize(n > 0 ? n - 1 : 0);
}

void Measure(FittedText& f) {
    f.width = 0;
    for (const auto& l : f.lines) f.width = std::max(f.width, l.width);
    f.height = f.metrics.lineHeight * static_cast<int>(f.lines.size());
}

FittedText LayOutAt(const std::vector<GlyphRun>& runs, const std::string& all, const TextBox& box, int px,
                    TextMetrics& m) {
    FittedText f;
    f.pixelSize = px;
    f.lines = TextLayout::LayOut(runs, box.wrap ? box.width : 0,
                                 [&](const std::string& s) { return m.Width(px, s); });
    f.metrics = m.Lines(px, all);
    Measure(f);
    return f;
}

bool Fits(const FittedText& f, const TextBox& box) {
    return f.width <= box.width && f.height <= box.height;
}

// Shortens a line from its end until it and "…" fit the width, then ends it with "…".
void EndWithEllipsis(TextLayout::Line& l, int maxWidth, int px, TextMetrics& m) {
    const int dots = m.Width(px, TextFit::kEllipsis);
    // Read before anything is removed, so a line emptied below still gives its dots the colour it
    // had. Dots wider than the box are added all the same.
    const Color color = l.pieces.empty() ? Color{1, 1, 1, 1} : l.pieces.back().color;
    DropTrailingSpaces(l);
    while (!l.pieces.empty() && WidthOf(l) + dots > maxWidth) {
        TextLayout::Piece& p = l.pieces.back();
        PopCodePoint(p.text);
        if (p.text.empty()) {
            l.pieces.pop_back();
            DropTrailingSpaces(l);
        } else {
            p.width = m.Width(px, p.text);
        }
    }
    l.pieces.push_back({TextFit::kEllipsis, l.pieces.empty() ? color : l.pieces.back().color, dots, false});
    l.width = WidthOf(l);
}

}  // namespace

FittedText TextFit::Fit(const std::vector<GlyphRun>& runs, const TextBox& box, TextMetrics& m) {
    std::string all;
    for (const auto& r : runs) all += r.text;
    const int top = std::max(1, box.pixelSize);
    // With 20 and a minimum of 14, the loop tries 20 down to 15 and the layout after it takes 14.
    // Unbounded boxes skip the loop.
    const int bottom = box.bounded ? std::clamp(box.minPixelSize, 1, top) : top;
    for (int px = top; px > bottom; --px) {
        FittedText f = LayOutAt(runs, all, box, px, m);
        if (!box.bounded || Fits(f, box)) return f;
    }
    FittedText f = LayOutAt(runs, all, box, bottom, m);
    if (!box.bounded || Fits(f, box)) return f;

    const int step = f.metrics.lineHeight;
    // A height of 50 with lines of 20 leaves room for 2; one line is kept however low the box.
    const size_t room = step > 0 ? static_cast<size_t>(std::max(1, box.height / step)) : f.lines.size();
    const bool dropped = room < f.lines.size();
    if (dropped) f.lines.resize(room);
    // Decided before the ellipsis step, which narrows the very lines tested here.
    f.cut = dropped || std::any_of(f.lines.begin(), f.lines.end(),
                                   [&](const TextLayout::Line& l) { return l.width > box.width; });
    if (box.ellipsis) {
        for (size_t i = 0; i < f.lines.size(); ++i) {
            const bool last = i + 1 == f.lines.size();
            if (f.lines[i].width > box.width || (dropped && last))
                EndWithEllipsis(f.lines[i], box.width, bottom, m);
        }
    }
    // Lines may have gone or shrunk, and the text's canvas is sized from these totals.
    Measure(f);
    return f;
}

}  // namespace eng
