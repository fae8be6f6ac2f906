#include "engine/render/TextCache.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"

namespace eng {
namespace {
constexpr size_t kMaxEntries = 512;

// One glyph run laid out on a line.
struct Piece {
    std::string text;
    Color color;
    int width = 0;
};
struct Line {
    std::vector<Piece> pieces;
    int width = 0;
};

int Measure(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::string Key(const std::vector<GlyphRun>& runs, int size, int maxWidth, TextAlign align) {
    std::string k =
        std::to_string(size) + "|" + std::to_string(maxWidth) + "|" + std::to_string(static_cast<int>(align));
    for (const auto& r : runs) {
        char c[64];
        std::snprintf(c, sizeof c, "|%.3f,%.3f,%.3f,%.3f|", r.color.r, r.color.g, r.color.b, r.color.a);
        k += c + r.text;
    }
    return k;
}
}  // namespace

TextCache::~TextCache() {
    for (auto& e : lru_) gl_.DeleteTexture(e.image.texture);
    for (auto& [s, f] : fonts_) TTF_CloseFont(static_cast<TTF_Font*>(f));
    if (ttfReady_) TTF_Quit();
}

std::string TextCache::FontPath() {
    if (const char* env = std::getenv("EW_FONT"); env && *env) return env;
    for (const char* p :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"})
        if (std::filesystem::exists(p)) return p;
    return {};
}

void* TextCache::Font(int size) {
    if (ttfFailed_) return nullptr;
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            ttfFailed_ = true;
            Log::Error(std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
            return nullptr;
        }
        ttfReady_ = true;
    }
    if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
    const std::string path = FontPath();
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (!f) {
        ttfFailed_ = true;
        Log::Error("text: no font could be opened (install fonts-dejavu-core)");
        return nullptr;
    }
    fonts_[size] = f;
    return f;
}

std::vector<std::uint8_t> TextCache::Rasterise(const std::vector<GlyphRun>& runs, int size, int maxWidth,
                                               TextAlign align, int& outW, int& outH) {
    TTF_Font* f = static_cast<TTF_Font*>(Font(size));
    if (!f) return {};
    // Break into lines at '\n', then wrap word by word within maxWidth.
    std::vector<Line> lines(1);
    auto place = [&](const std::string& word, const Color& c) {
        const int w = Measure(f, word);
        Line& cur = lines.back();
        if (maxWidth > 0 && cur.width > 0 && cur.width + w > maxWidth && word != " ") {
            lines.emplace_back();
        }
        Line& line = lines.back();
        if (line.width == 0 && word == " ") return;  // no space at the start of a wrapped line
        line.pieces.push_back({word, c, w});
        line.width += w;
    };
    for (const auto& run : runs) {
        std::string word;
        for (char ch : run.text) {
            if (ch == '\n') {
                if (!word.empty()) place(word, run.color);
                word.clear();
                lines.emplace_back();
            } else if (ch == ' ') {
                if (!word.empty()) place(word, run.color);
                word.clear();
                place(" ", run.color);
            } else {
                word += ch;
            }
        }
        if (!word.empty()) place(word, run.color);
    }
    const int lineH = TTF_FontLineSkip(f);
    int w = 1;
    for (const auto& l : lines) w = std::max(w, l.width);
    const int h = std::max(1, lineH * static_cast<int>(lines.size()));
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        int x = align == TextAlign::Left ? 0 : (align == TextAlign::Center ? (w - l.width) / 2 : w - l.width);
        for (const auto& p : l.pieces) {
            if (p.text != " ") {
                SDL_Color white{255, 255, 255, 255};
                SDL_Surface* s = TTF_RenderUTF8_Blended(f, p.text.c_str(), white);
                if (s) {
                    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
                    SDL_FreeSurface(s);
                    if (conv) {
                        const auto* src = static_cast<const std::uint8_t*>(conv->pixels);
                        for (int yy = 0; yy < conv->h && static_cast<int>(li) * lineH + yy < h; ++yy) {
                            for (int xx = 0; xx < conv->w && x + xx < w; ++xx) {
                                const std::uint8_t a = src[yy * conv->pitch + xx * 4 + 3];
                                if (!a) continue;
                                std::uint8_t* d =
                                    &px[(static_cast<size_t>(li * lineH + yy) * w + x + xx) * 4];
                                d[0] = static_cast<std::uint8_t>(p.color.r * 255);
                                d[1] = static_cast<std::uint8_t>(p.color.g * 255);
                                d[2] = static_cast<std::uint8_t>(p.color.b * 255);
                                d[3] = static_cast<std::uint8_t>(a * p.color.a);
                            }
                        }
                        SDL_FreeSurface(conv);
                    }
                }
            }
            x += p.width;
        }
    }
    outW = w;
    outH = h;
    return px;
}

const TextImage* TextCache::Get(const std::vector<GlyphRun>& runs, int pixelSize, int maxWidth,
                                TextAlign align) {
    if (pixelSize <= 0) return nullptr;
    const std::string key = Key(runs, pixelSize, maxWidth, align);
    if (auto it = index_.find(key); it != index_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        return &it->second->image;
    }
    int w = 0, h = 0;
    auto px = Rasterise(runs, pixelSize, maxWidth, align, w, h);
    if (px.empty()) return nullptr;
    TextImage img{gl_.UploadTexture(w, h, px.data()), w, h};
    lru_.push_front({key, img});
    index_[key] = lru_.begin();
    if (lru_.size() > kMaxEntries) {
        gl_.DeleteTexture(lru_.back().image.texture);
        index_.erase(lru_.back().key);
        lru_.pop_back();
    }
    return &lru_.front().image;
}

}  // namespace eng
