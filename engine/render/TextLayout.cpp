#include "engine/render/TextLayout.h"

#include <linebreak.h>

#include "engine/platform/Utf8.h"

namespace eng {
namespace {

bool IsLineFeed(char c) {
    return c == '\n' || c == '\r';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// All runs as one string, so that breaks between runs follow the rules too.
struct Joined {
    std::string text;
    std::vector<size_t> starts;  // where each run begins
    std::vector<Color> colors;
};

Joined Join(const std::vector<GlyphRun>& runs) {
    Joined j;
    for (const auto& r : runs) {
        j.starts.push_back(j.text.size());
        j.colors.push_back(r.color);
        j.text += utf8::Sanitize(r.text);
    }
    return j;
}

// The text between two break opportunities: a word, the spaces after it, and
// whether a line feed ends it.
struct Segment {
    size_t begin, wordEnd, spaceEnd;
    bool lineFeed;
};

std::vector<Segment> Segments(const std::string& text) {
    static const bool ready = (init_linebreak(), true);
    (void)ready;
    std::vector<char> brk(text.size());
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), nullptr, brk.data());
    std::vector<Segment> out;
    size_t begin = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (brk[i] != LINEBREAK_MUSTBREAK && brk[i] != LINEBREAK_ALLOWBREAK) continue;
        size_t end = i + 1;
        while (end > begin && IsLineFeed(text[end - 1])) --end;
        size_t word = end;
        while (word > begin && IsSpace(text[word - 1])) --word;
        out.push_back({begin, word, end, IsLineFeed(text[i])});
        begin = i + 1;
    }
    return out;
}

// Fills lines segment by segment, wrapping before a word that does not fit.
class Builder {
public:
    Builder(const Joined& j, int maxWidth, const TextLayout::Measure& measure)
        : j_(j), maxWidth_(maxWidth), measure_(measure), lines_(1) {}

    void Add(const Segment& s) {
        const std::vector<TextLayout::Piece> word = Pieces(s.begin, s.wordEnd, false);
        int w = 0;
        for (const auto& p : word) w += p.width;
        if (maxWidth_ > 0 && line().width > 0 && !Fits(w)) Break(true);
        for (const auto& p : word) Append(p);
        for (const auto& p : Pieces(s.wordEnd, s.spaceEnd, true)) Append(p);
        if (s.lineFeed) Break(false);
    }

    std::vector<TextLayout::Line> Finish() {
        Close();
        return std::move(lines_);
    }

private:
    TextLayout::Line& line() { return lines_.back(); }
    bool Fits(int w) const { return lines_.back().width + pending_ + w <= maxWidth_; }

    // The part of [begin, end) in each run it crosses.
    std::vector<TextLayout::Piece> Pieces(size_t begin, size_t end, bool space) const {
        std::vector<TextLayout::Piece> out;
        for (size_t r = 0; r < j_.starts.size(); ++r) {
            const size_t from = std::max(begin, j_.starts[r]);
            const size_t to = std::min(end, r + 1 < j_.starts.size() ? j_.starts[r + 1] : j_.text.size());
            if (from >= to) continue;
            std::string text = j_.text.substr(from, to - from);
            const int w = measure_(text);
            out.push_back({std::move(text), j_.colors[r], w, space});
        }
        return out;
    }

    void Append(const TextLayout::Piece& p) {
        TextLayout::Line& l = line();
        // A wrapped line does not start with the spaces it was broken at.
        if (p.space && wrapped_ && l.pieces.empty()) return;
        if (p.space) {
            pending_ += p.width;
        } else {
            l.width += pending_ + p.width;
            pending_ = 0;
        }
        if (!l.pieces.empty() && l.pieces.back().space == p.space && l.pieces.back().color == p.color) {
            l.pieces.back().text += p.text;
            l.pieces.back().width += p.width;
        } else {
            l.pieces.push_back(p);
        }
    }

    void Close() {
        auto& pieces = line().pieces;
        while (!pieces.empty() && pieces.back().space) pieces.pop_back();
        pending_ = 0;
    }

    void Break(bool wrapped) {
        Close();
        lines_.emplace_back();
        wrapped_ = wrapped;
    }

    const Joined& j_;
    const int maxWidth_;
    const TextLayout::Measure& measure_;
    std::vector<TextLayout::Line> lines_;
    int pending_ = 0;  // the spaces at the end of the line so far
    bool wrapped_ = false;
};

}  // namespace

std::vector<TextLayout::Line> TextLayout::LayOut(const std::vector<GlyphRun>& runs, int maxWidth,
                                                 const Measure& measure) {
    const Joined j = Join(runs);
    Builder b(j, maxWidth, measure);
    for (const Segment& s : Segments(j.text)) b.Add(s);
    return b.Finish();
}

}  // namespace eng
