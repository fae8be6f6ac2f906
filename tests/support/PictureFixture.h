#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {

// A headless world that can also render what it holds to pixels, offscreen
// (no display needed), so screens can be checked as pictures.
class PictureFixture : public WorldFixture {
protected:
    void SetUp() override;
    // Renders the world at the current size; rows from the top.
    void Render();
    void Resize(int w, int h);
    // The pixel at screen point (x, y) counted from the top-left.
    std::array<int, 3> At(int x, int y) const;
    // How many pixels of a rect (top-left origin) are close to a colour.
    int CountNear(int x, int y, int w, int h, std::array<int, 3> rgb, int tolerance = 40) const;
    // How many pixels of a screen rect (bottom-left origin, as the UI's rects are) are close to a colour.
    int CountNear(const Rect& screen, std::array<int, 3> rgb, int tolerance = 40) const;
    // The share (0..1) of a screen rect's pixels close to a colour; 0 for an empty rect.
    float ShareNear(const Rect& screen, std::array<int, 3> rgb, int tolerance = 40) const;
    // The pixels that differ from an earlier picture (pixels()): how many, and
    // how many of them lie outside a screen rect (bottom-left origin). With
    // two pictures that differ in one text, what the text draws and where.
    struct Change {
        int total = 0, outside = 0;
    };
    Change ChangedSince(const std::vector<std::uint8_t>& before, const Rect& inside,
                        int tolerance = 24) const;
    // The same with several rects: outside is outside all of them.
    Change ChangedSince(const std::vector<std::uint8_t>& before, const std::vector<Rect>& inside,
                        int tolerance = 24) const;
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // True when the picture has more than a few distinct colours.
    bool NotBlank() const;
    // Writes the last picture, for a person to look at.
    bool Save(const std::string& path) const;
    // Writes the last picture as name.png in the test's folder (and so into EW_PICTURE_DIR too).
    bool SaveShot(const std::string& name) const;

    int width() const { return renderer_.gl().width(); }
    int height() const { return renderer_.gl().height(); }
    SceneRenderer& renderer() { return renderer_; }

private:
    Window window_;
    SceneRenderer renderer_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace eng::test
