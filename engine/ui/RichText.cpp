/*
 * Turns text with color, b, i and size tags into lines of styled runs. Parse cuts the source at
 * the tags and feeds the pieces in order to a Parser: Tag changes its stack of open styles, and
 * Text splits at newlines and emits runs in the style the stack gives at that moment. A tag that
 * is unknown or malformed stays in the text as written. Strip uses the same parse, so both agree
 * on what is markup.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>

namespace eng {
namespace {

// Takes off spaces and quotes in any mix, without checking that the quotes pair up. The result
// still points into the caller's text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '"' || s.front() == '\'')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '"' || s.back() == '\'')) s.remove_suffix(1);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Style {
    enum Kind { ColorTag, Bold, Italic, Size } kind;
    Color color;
    int size = 0;
};

struct Parser {
    // Starts with one line, so lines.back() is valid from the first Emit on and empty text gives
    // one empty line.
    std::vector<TextLine> lines{1};
    std::vector<Style> stack;

    TextRun Current() const {
        TextRun r;
        // Goes from the outermost tag to the innermost, so the inner one wins: size 20 inside size
        // 10 gives 20.
        for (const Style& s : stack) {
            switch (s.kind) {
                case Style::ColorTag:
                    r.hasColor = true;
                    r.color = s.color;
                    break;
                case Style::Bold:
                    r.bold = true;
                    break;
                case Style::Italic:
                    r.italic = true;
                    break;
                case Style::Size:
                    r.size = s.size;
                    break;
            }
        }
        return r;
    }
    void Emit(std::string_view text) {
        if (text.empty()) return;
        TextRun style = Current();
        auto& runs = lines.back().runs;
        if (!runs.empty()) {
            TextRun& last = runs.back();
            TextRun probe = last;
            // With the texts made equal, the comparison covers the style alone. Equal neighbours
            // merge, so a refused tag joins the run before it.
            probe.text = style.text;
            if (probe == style) {
                last.text.append(text);
                return;
            }
        }
        style.text.assign(text);
        runs.push_back(std::move(style));
    }
    void Text(std::string_view text) {
        size_t start = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\n') continue;
            Emit(text.substr(start, i - start));
            // The stack is left alone, so a style opened on one line carries on into the next.
            lines.emplace_back();
            start = i + 1;
        }
        Emit(text.substr(start));
    }
    // Applies a tag's body (between < and >); false when it is not markup.
    bool Tag(std::string_view body) {
        const bool closing = !body.empty() && body[0] == '/';
        if (closing) body.remove_prefix(1);
        std::string_view name = body, value;
        if (const size_t eq = body.find('='); eq != std::string_view::npos) {
            name = body.substr(0, eq);
            value = Trim(body.substr(eq + 1));
        }
        name = Trim(name);
        Style::Kind kind;
        if (name == "color") {
            kind = Style::ColorTag;
        } else if (name == "b") {
            kind = Style::Bold;
        } else if (name == "i") {
            kind = Style::Italic;
        } else if (name == "size") {
            kind = Style::Size;
        } else {
            return false;
        }
        if (closing) {
            if (!value.empty()) return false;
            for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
                if (it->kind != kind) continue;
                // Closes the nearest open tag of this kind, even if others were opened after it,
                // and leaves those open. A reverse iterator's base() is one element further on, so
                // the step to next(it) makes base() land on the element itself.
                stack.erase(std::next(it).base());
                return true;
            }
            return false;
        }
        Style s{kind, {}, 0};
        if (kind == Style::ColorTag) {
            auto c = RichText::ParseColor(value);
            if (!c) return false;
            s.color = *c;
        } else if (kind == Style::Size) {
            int n = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The number must fill the whole value: "12px" is refused, as are 0 and numbers too
            // large for an int.
            if (ec != std::errc() || p != value.data() + value.size() || n <= 0) return false;
            s.size = n;
        } else if (!value.empty()) {
            return false;
        }
        stack.push_back(s);
        return true;
    }
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    v = Trim(v);
    if (!v.empty() && v[0] == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        float ch[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.size(); i += 2) {
            const int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // Two digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.502. With six digits
            // alpha keeps its 1.
            ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{ch[0], ch[1], ch[2], ch[3]};
    }
    struct Named {
        std::string_view name;
        Color c;
    };
    static constexpr Named kNames[] = {
        {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},      {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
    };
    // Names match by exact case, so "Red" is no color.
    for (const auto& n : kNames)
        if (n.name == v) return n.c;
    return std::nullopt;
}

std::vector<TextLine> RichText::Parse(std::string_view src, bool rich) {
    Parser p;
    if (!rich) {
        p.Text(src);
        return p.lines;
    }
    // Start of the text not yet passed on. In "a < b <b>x" the first '<' is skipped without moving
    // it, so "a < b " goes out whole at the real tag.
    size_t plainStart = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        if (src[i] != '<') continue;
        const size_t close = src.find('>', i + 1);
        if (close == std::string_view::npos) break;
        const std::string_view body = src.substr(i + 1, close - i - 1);
        // A '<' inside the body means this one was plain text.
        if (body.find('<') != std::string_view::npos) continue;
        // Must come before Tag, so that the text ahead of the tag gets the style from before it.
        p.Text(src.substr(plainStart, i - plainStart));
        if (p.Tag(body)) {
            plainStart = close + 1;
        } else {
            p.Text(src.substr(i, close + 1 - i));
            plainStart = close + 1;
        }
        i = close;
    }
    p.Text(src.substr(plainStart));
    return p.lines;
}

std::string RichText::Strip(std::string_view src) {
    std::string out;
    const auto lines = Parse(src, true);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Line breaks are not stored in the runs, so they are put back between lines here.
        if (i) out.push_back('\n');
        for (const auto& r : lines[i].runs) out += r.text;
    }
    return out;
}

}  // namespace eng
