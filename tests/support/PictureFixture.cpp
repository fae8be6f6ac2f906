/*
 * Renders the fixture's world into an offscreen window and keeps the read-back pixels for the
 * checks that follow. Render() fills pixels_, and the counting, comparing and saving methods work
 * on that copy, so a change in the world shows only after another Render(). Rects come in with a
 * bottom-left origin and are flipped to the top-left rows of the picture.
 */
#include "tests/support/PictureFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "tests/support/TestLabels.h"

namespace eng::test {

void PictureFixture::SetUp() {
    WorldFixture::SetUp();
    std::string err;
    // A machine that cannot open a GL context skips the test; a renderer that fails to start on a
    // working context fails it.
    if (!window_.Open("test", 1280, 720, true, &err)) GTEST_SKIP() << "no GL context here: " << err;
    ASSERT_TRUE(renderer_.Init(1280, 720));
}

void PictureFixture::Render() {
    ExpectLabel("pictures", "renders a picture");
    renderer_.Render();
    pixels_ = renderer_.gl().ReadPixels();
}

void PictureFixture::Resize(int w, int h) {
    // pixels_ still holds the picture of the old size, so call Render() before reading pixels
    // again.
    renderer_.Resize(w, h);
}

std::array<int, 3> PictureFixture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height() || pixels_.empty()) return {-1, -1, -1};
    // There are four bytes to a pixel: at width 1280, pixel (2, 1) starts at (1280 + 2) * 4 =
    // 5128. The fourth byte is left out of the result.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
}

int PictureFixture::CountNear(int x, int y, int w, int h, std::array<int, 3> rgb, int tol) const {
    int n = 0;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) {
            const auto c = At(xx, yy);
            if (std::abs(c[0] - rgb[0]) <= tol && std::abs(c[1] - rgb[1]) <= tol &&
                std::abs(c[2] - rgb[2]) <= tol)
                ++n;
        }
    return n;
}

int PictureFixture::CountNear(const Rect& r, std::array<int, 3> rgb, int tol) const {
    // Flips the origin: at height 720, a rect with y 100 and height 50 has its top row at 720 -
    // 100 - 50 = 570.
    const int top = static_cast<int>(static_cast<float>(height()) - r.y - r.height);
    return CountNear(static_cast<int>(r.x), top, static_cast<int>(r.width), static_cast<int>(r.height), rgb,
                     tol);
}

float PictureFixture::ShareNear(const Rect& r, std::array<int, 3> rgb, int tol) const {
    // Floors the sides because CountNear cuts them to whole pixels: a 10.7 by 4.2 rect is counted
    // as 10 * 4 = 40 pixels.
    const float area = std::floor(r.width) * std::floor(r.height);
    return area > 0 ? static_cast<float>(CountNear(r, rgb, tol)) / area : 0.0f;
}

PictureFixture::Change PictureFixture::ChangedSince(const std::vector<std::uint8_t>& before, const Rect& r,
                                                    int tol) const {
    return ChangedSince(before, std::vector<Rect>{r}, tol);
}

PictureFixture::Change PictureFixture::ChangedSince(const std::vector<std::uint8_t>& before,
                                                    const std::vector<Rect>& rects, int tol) const {
    Change c;
    // Pictures of different sizes give a Change of zeros, so take both at the same size.
    if (before.size() != pixels_.size()) return c;
    // A pixel is inside a rect when its centre is; rows count from the top here.
    auto inside = [&](float cx, float cy) {
        for (const Rect& r : rects) {
            const float top = static_cast<float>(height()) - r.y - r.height;
            if (cx >= r.x && cx <= r.x + r.width && cy >= top && cy <= top + r.height) return true;
        }
        return false;
    };
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            const size_t i =
                (static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)) * 4;
            bool same = true;
            for (size_t k = 0; k < 3; ++k) same = same && std::abs(pixels_[i + k] - before[i + k]) <= tol;
            if (same) continue;
            ++c.total;
            // The half moves to the pixel's centre: a rect from x 10 with width 5 holds columns 10
            // to 14.
            if (!inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) ++c.outside;
        }
    return c;
}

bool PictureFixture::NotBlank() const {
    std::set<std::uint32_t> colours;
    // Samples every 97th pixel and stops at 8 colours. As 97 does not divide a width of 1280, the
    // sampled columns shift from row to row.
    for (size_t i = 0; i + 3 < pixels_.size() && colours.size() < 8; i += 4 * 97)
        colours.insert(static_cast<std::uint32_t>(pixels_[i] << 16 | pixels_[i + 1] << 8 | pixels_[i + 2]));
    return colours.size() >= 3;
}

bool PictureFixture::Save(const std::string& path) const {
    if (pixels_.empty()) return false;
    // EW_PICTURE_DIR keeps a copy where a person can look at it.
    if (const char* dir = std::getenv("EW_PICTURE_DIR"); dir && *dir) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::string name = std::filesystem::path(path).filename().string();
        WritePng(std::string(dir) + "/" + name, width(), height(), pixels_.data());
    }
    // Only this write decides the result; the copy above does not affect it.
    return WritePng(path, width(), height(), pixels_.data());
}

bool PictureFixture::SaveShot(const std::string& name) const {
    return Save((tempDir() / (name + ".png")).string());
}

}  // namespace eng::test
