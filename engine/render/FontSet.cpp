/*
 * Measures and draws lines of text with SDL_ttf, using a main font and a second one for characters
 * the main font lacks. FacesAt starts the library and opens the main font at the first use of a
 * size, then keeps it. Spans cuts a text into runs of one font each; Lines, Width and Draw all
 * work on those runs, so measuring and drawing agree. Failures are remembered in flags, so fonts
 * are not searched for again on each call.
 */
#include "engine/render/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Utf8.h"

namespace eng {
namespace {

// A path from the environment wins and is returned without a check, so a wrong one shows up when
// the font is opened. A variable that is set but empty counts as not set.
std::string FirstInstalled(const char* overrideVar, std::initializer_list<const char*> paths) {
    if (const char* env = std::getenv(overrideVar); env && *env) return env;
    for (const char* p : paths)
        if (std::filesystem::exists(p)) return p;
    return {};
}

}  // namespace

FontSet::~FontSet() {
    // The fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last, and then
    // only if TTF_Init succeeded.
    for (auto& [size, f] : faces_) {
        TTF_CloseFont(f.main);
        if (f.fallback) TTF_CloseFont(f.fallback);
    }
    if (ttfReady_) TTF_Quit();
}

std::string FontSet::MainPath() {
    return FirstInstalled("EW_FONT", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                      "/usr/share/fonts/TTF/DejaVuSans.ttf"});
}

std::string FontSet::FallbackPath() {
    // Where Debian's CJK font packages put their files, the one we install first.
    return FirstInstalled("EW_CJK_FONT", {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                          "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"});
}

FontSet& FontSet::Shared() {
    static FontSet shared;
    return shared;
}

bool FontSet::StartTtf() {
    if (ttfReady_) return true;
    if (TTF_Init() != 0) {
        failed_ = true;
        Log::Error(std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
        return false;
    }
    ttfReady_ = true;
    return true;
}

FontSet::Faces* FontSet::FacesAt(int size) {
    // failed_ is tested first: once the library or the main font has failed, no size is tried
    // again and the error is logged once.
    if (failed_ || !StartTtf()) return nullptr;
    if (auto it = faces_.find(size); it != faces_.end()) return &it->second;
    const std::string path = MainPath();
    Faces f;
    f.main = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (!f.main) {
        failed_ = true;
        Log::Error("text: no font could be opened (install fonts-dejavu-core)");
        return nullptr;
    }
    f.size = size;
    return &faces_.emplace(size, f).first->second;
}

TTF_Font* FontSet::Fallback(Faces& f) {
    // Opened at the first character the main face lacks: most texts never need it, and
    // opening the large CJK file at every size is a good part of a new screen's first frame.
    if (f.fallbackTried) return f.fallback;
    // Set before the attempt, so that a null result is remembered for this size as well.
    // fallbackMissing_ does the same across sizes: after one failure the other sizes neither
    // search nor warn.
    f.fallbackTried = true;
    if (fallbackMissing_) return nullptr;
    const std::string cjk = FallbackPath();
    f.fallback = cjk.empty() ? nullptr : TTF_OpenFont(cjk.c_str(), f.size);
    if (!f.fallback) {
        fallbackMissing_ = true;
        Log::Warning("text: no CJK font" + (cjk.empty() ? std::string() : " at " + cjk) +
                     " (install fonts-wqy-microhei); Chinese characters show as boxes");
    }
    return f.fallback;
}

bool FontSet::Open(int size) {
    // A size of 0 or below is turned away before FacesAt, where a failed opening would set failed_
    // for good.
    return size > 0 && FacesAt(size) != nullptr;
}

std::vector<FontSet::Span> FontSet::Spans(Faces& f, const std::string& text) {
    std::vector<Span> out;
    for (size_t at = 0; at < text.size();) {
        const size_t from = at;
        const char32_t cp = utf8::Next(text, at);
        TTF_Font* face = f.main;
        // A character that neither font has stays with the main one, which draws its box for
        // missing glyphs.
        if (!TTF_GlyphIsProvided32(f.main, cp)) {
            TTF_Font* other = Fallback(f);
            if (other && TTF_GlyphIsProvided32(other, cp)) face = other;
        }
        // A new run starts when the font changes. Two Latin letters, a Chinese one and another
        // Latin one give three runs when the main font lacks the Chinese one. The original bytes
        // are copied, so the runs joined together are the text again.
        if (out.empty() || out.back().face != face) out.push_back({face, {}});
        out.back().text.append(text, from, at - from);
    }
    return out;
}

LineMetrics FontSet::Lines(int size, const std::string& text) {
    Faces* f = FacesAt(size);
    if (!f) return {};
    // SDL_ttf gives the descent as a negative number, hence the sign change.
    int ascent = TTF_FontAscent(f->main), descent = -TTF_FontDescent(f->main);
    int skip = TTF_FontLineSkip(f->main);
    const auto spans = Spans(*f, text);
    // A run with another font exists only if the fallback was opened, so f->fallback is not null
    // inside. Text without such a run, or empty text, keeps the main font's own measures.
    if (std::any_of(spans.begin(), spans.end(), [&](const Span& s) { return s.face != f->main; })) {
        ascent = std::max(ascent, TTF_FontAscent(f->fallback));
        descent = std::max(descent, -TTF_FontDescent(f->fallback));
        skip = std::max(skip, TTF_FontLineSkip(f->fallback));
    }
    // Ascent and descent may come from different fonts, so their sum can exceed both line skips.
    // With 15, 4 and 19 for the main font and 14, 6 and 20 for the other, the result is max(20, 15
    // + 6) = 21, with ascent 15.
    return {std::max(skip, ascent + descent), ascent};
}

int FontSet::Width(int size, const std::string& text) {
    Faces* f = FacesAt(size);
    if (!f || text.empty()) return 0;
    int total = 0;
    for (const Span& s : Spans(*f, text)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(s.face, s.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

void FontSet::Draw(int size, const std::string& text, const Color& color, int ascent, int x, int y,
                   RgbaCanvas& into) {
    Faces* f = FacesAt(size);
    if (!f) return;
    // The components are expected in 0 to 1 and are cut down, not rounded: 1.0 gives 255, 0.5
    // gives 127.
    const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(color.r * 255),
                                 static_cast<std::uint8_t>(color.g * 255),
                                 static_cast<std::uint8_t>(color.b * 255)};
    for (const Span& s : Spans(*f, text)) {
        int advance = 0, h = 0;
        TTF_SizeUTF8(s.face, s.text.c_str(), &advance, &h);
        // Rendered in white because only the coverage in the alpha channel is used; the colour
        // comes from rgb. On a little-endian machine ABGR8888 lies in memory as R, G, B, A, which
        // is why alpha is read at offset 3.
        SDL_Surface* raw = TTF_RenderUTF8_Blended(s.face, s.text.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Surface* conv = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
        if (raw) SDL_FreeSurface(raw);
        if (conv) {
            // Faces differ in height: every face sits on the line's baseline.
            const int top = y + ascent - TTF_FontAscent(s.face);
            const auto* src = static_cast<const std::uint8_t*>(conv->pixels);
            // Both loops clip to the canvas: with top at -3 the first row taken is 3, and the
            // upper bounds stop at the canvas's height and width.
            for (int yy = std::max(0, -top); yy < conv->h && top + yy < into.height; ++yy) {
                for (int xx = std::max(0, -x); xx < conv->w && x + xx < into.width; ++xx) {
                    // Source rows are pitch bytes apart, which may include padding, while canvas
                    // rows follow each other at width * 4 bytes.
                    const auto a = static_cast<std::uint8_t>(src[yy * conv->pitch + xx * 4 + 3] * color.a);
                    std::uint8_t* d = &into.pixels[(static_cast<size_t>(top + yy) * into.width + x + xx) * 4];
                    // Neighbouring glyphs may overlap at their soft edges: keep the stronger one.
                    if (a <= d[3]) continue;
                    d[0] = rgb[0];
                    d[1] = rgb[1];
                    d[2] = rgb[2];
                    d[3] = a;
                }
            }
            SDL_FreeSurface(conv);
        }
        // Moves on by the measured width, even when the run could not be rendered, so later runs
        // stay where Width counted them.
        x += advance;
    }
}

}  // namespace eng
