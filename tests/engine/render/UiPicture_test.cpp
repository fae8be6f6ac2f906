// What the UI pass draws beyond plain boxes: texts kept inside their rects,
// turned images, and the light that the shine material sweeps over a picture.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "tests/support/CaseName.h"
#include "tests/support/PictureFixture.h"

namespace eng::test {
namespace {

using Rgb = std::array<int, 3>;

// Fixture with a ready canvas and positions counted from its centre. Children made by Centred set
// only size and offset and leave anchors and pivot at their defaults.
class UiPicture : public PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so each derived SetUp has to
        // check for it before it builds anything.
        if (IsSkipped()) return;
        canvas_ = GameObject::Create("Canvas");
        canvas_->tag = "Canvas";
        canvas_->AddComponent<Canvas>();
    }
    template <class T>
    T* Centred(const std::string& name, Vec2 size, Vec2 pos = Vec2(0)) {
        auto* g = GameObject::Create(name, canvas_);
        RectData& r = g->transform().EnsureRect();
        r.sizeDelta = size;
        r.anchoredPosition = pos;
        return g->AddComponent<T>();
    }
    // The pixel at a screen point counted from the canvas centre, y up.
    Rgb FromCentre(float dx, float dy) const {
        // (640, 360) is the middle of a 1280 by 720 picture. The y sign flips because picture rows
        // count downwards: (0, -60) reads the pixel (640, 420).
        return At(static_cast<int>(std::lround(640 + dx)), static_cast<int>(std::lround(360 - dy)));
    }
    GameObject* canvas_ = nullptr;
};

// ---- texts ----

struct FitCase {
    const char* name;
    std::string text;
    Vec2 box;
    int fontSize;
    bool bestFit, ellipsis, wrap;
    bool staysInside;
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TextInItsRect : public UiPicture, public ::testing::WithParamInterface<FitCase> {};

// Drawn once empty and once with the text: every pixel the text changes is in its rect.
TEST_P(TextInItsRect, WhatTheTextDrawsLiesInsideItsRect) {
    const FitCase& c = GetParam();
    // The card is in both pictures, so it drops out of the comparison and leaves only what the
    // text changed.
    Centred<Image>("Card", Vec2(600, 300))->color = Color{0.1f, 0.15f, 0.2f, 1};
    auto* t = Centred<Text>("Label", c.box);
    t->fontSize = c.fontSize;
    t->color = Color{1, 1, 1, 1};
    t->alignment = TextAnchor::MiddleCenter;
    t->bestFit = c.bestFit;
    t->minSize = 12;
    t->ellipsis = c.ellipsis;
    t->horizontalOverflow = c.wrap ? Text::Overflow::Wrap : Text::Overflow::Overflow;
    Step();
    Render();
    // Held as a copy by value, so the second render can't overwrite the picture it is compared
    // with.
    const std::vector<std::uint8_t> empty = pixels();
    t->text = c.text;
    Step();
    Render();
    SaveShot(std::string("text_fit_") + c.name);
    const Change change = ChangedSince(empty, RectLayout::ScreenRect(t->transform()));
    // Guards the inside check: a text that drew nothing would also have nothing outside its rect.
    EXPECT_GT(change.total, 150) << "the text is drawn";
    if (c.staysInside) {
        EXPECT_EQ(change.outside, 0);
    } else {
        EXPECT_GT(change.outside, 50) << "a text without fitting spills, as the case says";
    }
}

// The last row repeats the first row's text, box and size with fitting switched off. It has to
// spill, which shows that the comparison does detect pixels outside the rect.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextInItsRect,
    ::testing::Values(FitCase{.name = "ASixteenCharacterNameShrinks",
                              .text = "WWWWWWWWWWWWWWWW",
                              .box = Vec2(160, 34),
                              .fontSize = 24,
                              .bestFit = true,
                              .ellipsis = true,
                              .wrap = false,
                              .staysInside = true},
                      FitCase{.name = "ANameWithASpaceShrinksOnOneLine",
                              .text = "Watcher of North",
                              .box = Vec2(160, 34),
                              .fontSize = 24,
                              .bestFit = true,
                              .ellipsis = false,
                              .wrap = true,
                              .staysInside = true},
                      FitCase{.name = "ASentenceWrapsAndEndsInAnEllipsis",
                              .text = "Shield carriers are weak at the sides. Wait for them to turn.",
                              .box = Vec2(220, 60),
                              .fontSize = 26,
                              .bestFit = true,
                              .ellipsis = true,
                              .wrap = true,
                              .staysInside = true},
                      FitCase{.name = "ANineDigitNumberTooWideEndsInAnEllipsis",
                              .text = "999999999",
                              .box = Vec2(60, 30),
                              .fontSize = 26,
                              .bestFit = false,
                              .ellipsis = true,
                              .wrap = false,
                              .staysInside = true},
                      FitCase{.name = "WithoutFittingTheNameSpills",
                              .text = "WWWWWWWWWWWWWWWW",
                              .box = Vec2(160, 34),
                              .fontSize = 24,
                              .bestFit = false,
                              .ellipsis = false,
                              .wrap = false,
                              .staysInside = false}),
    NameCase());

TEST_F(UiPicture, TheSizeAndLinesATextReportsAreWhatItDraws) {
    auto* t = Centred<Text>("Label", Vec2(160, 34));
    t->fontSize = 24;
    t->bestFit = true;
    t->minSize = 12;
    t->horizontalOverflow = Text::Overflow::Overflow;
    t->text = "Watcher of North";
    Step();
    const FittedText shown = t->Shown();
    // Strictly below 24, so the text really shrank and the height measured below belongs to a
    // fitted size.
    EXPECT_LT(shown.pixelSize, 24);
    EXPECT_GE(shown.pixelSize, 12);
    ASSERT_EQ(shown.lines.size(), 1u);
    EXPECT_FALSE(shown.cut);
    Render();
    // The letters' height on screen follows the size reported: capitals are about 0.73 of it.
    int top = height(), bottom = -1;
    // Scans the full height but only columns 540 to 739, the 160 wide box with 20 to spare on
    // either side. The range starts reversed, with top at the height and bottom at -1, so finding
    // no letter fails the check after the loop.
    for (int y = 0; y < height(); ++y)
        for (int x = 540; x < 740; ++x)
            if (At(x, y)[0] > 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, top);
    // Both rows are inclusive, hence the + 1. None of the letters in this text reaches below the
    // baseline, so the measured span is that of the tall letters.
    EXPECT_NEAR(static_cast<float>(bottom - top + 1), 0.73f * static_cast<float>(shown.pixelSize), 3.0f);
}

// ---- turned images ----

TEST_F(UiPicture, ATurnedImageIsDrawnTurned) {
    auto* bar = Centred<Image>("Bar", Vec2(200, 40));
    bar->color = Color{1, 0, 0, 1};
    bar->transform().SetLocalEulerAngles(Vec3(0, 0, 30));
    Step();
    Render();
    SaveShot("turned_bar");
    // The corner pixel is far from the bar and stands for the untouched background.
    const Rgb red{255, 0, 0}, ground = At(5, 5);
    // The bar's far end, 90 along its length, lies up the 30 degree slope ...
    EXPECT_EQ(FromCentre(90 * std::cos(0.5236f), 90 * std::sin(0.5236f)), red);
    // 0.5236 is 30 degrees in radians, so the probes lie about 78 across and 45 up, and the same
    // distance the other way. A positive angle lifts the right end.
    EXPECT_EQ(FromCentre(-90 * std::cos(0.5236f), -90 * std::sin(0.5236f)), red);
    // ... and not where an upright bar would end, nor in the corners of the box around it.
    EXPECT_EQ(FromCentre(90, -15), ground);
    // (90, -15) and (-90, 15) would be inside the bar if it lay flat, where it reaches 100 across
    // and 20 up or down. Turned, they are about 58 from its long axis.
    EXPECT_EQ(FromCentre(-90, 15), ground);
}

TEST_F(UiPicture, AFilledImageFillsAlongItsOwnTurnedAxis) {
    auto* bar = Centred<Image>("Bar", Vec2(200, 40));
    bar->color = Color{0, 1, 0, 1};
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.5f);
    // Turned a quarter: its left half now points down.
    bar->transform().SetLocalEulerAngles(Vec3(0, 0, 90));
    Step();
    Render();
    const Rgb green{0, 255, 0}, ground = At(5, 5);
    // The filled half now runs from the centre down to 100 below it. The probe above it falls in
    // the unfilled half, and the one at the left would be green only if the bar were still level.
    EXPECT_EQ(FromCentre(0, -60), green);
    EXPECT_EQ(FromCentre(0, 60), ground);
    EXPECT_EQ(FromCentre(-60, 0), ground);
}

TEST_F(UiPicture, ATurnedTextIsDrawnTurned) {
    auto* t = Centred<Text>("Label", Vec2(400, 60));
    t->text = "IIIIIIIIIIIIIIII";
    t->fontSize = 40;
    t->color = Color{1, 1, 1, 1};
    t->alignment = TextAnchor::MiddleCenter;
    t->transform().SetLocalEulerAngles(Vec3(0, 0, 90));
    Step();
    Render();
    // A row of upright strokes turned on end: tall and narrow on screen.
    EXPECT_GT(CountNear(620, 200, 40, 320, {255, 255, 255}, 100), 200);
    // Where the strokes would stand if the text were upright.
    EXPECT_EQ(CountNear(545, 340, 70, 40, {255, 255, 255}, 100), 0);
}

// ---- the shine material ----

class ShinePicture : public UiPicture {
protected:
    void SetUp() override {
        UiPicture::SetUp();
        if (IsSkipped()) return;
        // Saved before the root changes. It stays empty when the test is skipped, and TearDown
        // uses that to leave the root alone.
        oldRoot_ = Assets::Root();
        const auto res = tempDir() / "assets" / "Resources";
        std::filesystem::create_directories(res / "Material");
        std::filesystem::create_directories(res / "Sprites");
        std::ofstream(res / "Material" / "Shine.json")
            << R"({"shader": "UI/Shine", "floats": {"_ShineWidth": 0.2, "_ShineSweep": 1, "_ShinePeriod": 2,
                   "_ShineSlant": 0}, "vectors": {"_ShineColor": [1, 1, 1, 1]}})";
        // A dull gold picture whose right quarter is see-through.
        std::vector<unsigned char> px(64 * 16 * 4);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 64; ++x) {
                unsigned char* p = &px[static_cast<size_t>(y * 64 + x) * 4];
                // Blue is kept low at 20, so white light stands out most in that channel, the one
                // Brightest reads. Columns 48 to 63 have zero alpha; stretched to 400 pixels, that
                // part starts at 300, screen column 740.
                p[0] = 120, p[1] = 90, p[2] = 20, p[3] = x < 48 ? 255 : 0;
            }
        ASSERT_TRUE(WritePng((res / "Sprites" / "Box.png").string(), 64, 16, px.data()));
        Assets::SetRoot((tempDir() / "assets").string());
        box_ = Centred<Image>("Box", Vec2(400, 100));
        box_->sprite = "Sprites/Box";
    }
    void TearDown() override {
        PictureFixture::TearDown();
        // TearDown runs even after a skipped SetUp, so the root is restored only if one was saved.
        if (!oldRoot_.empty()) Assets::SetRoot(oldRoot_);
    }
    // Steps on to a moment of the shine's 2 s cycle, on real time.
    void StepToPhase(double phase) {
        // The 2 in the lines below is the _ShinePeriod written in SetUp, and the two have to
        // change together. The phase is expected in the range from 0 up to 2.
        const double now = Time::unscaledTime();
        double target = std::floor(now / 2) * 2 + phase;
        // Time can only move forwards, so a moment already passed is taken from the next cycle. At
        // 5.3 with phase 0.55 the first target is 4.55, which becomes 6.55, a step of 1.25
        // seconds.
        if (target <= now) target += 2;
        StepSeconds(target - now);
    }
    // Across the picture's middle row: where the light is brightest, and how bright.
    std::pair<float, int> Brightest() const {
        // Starting below zero makes the first pixel count, so a position is always set. The strict
        // comparison keeps the leftmost of equally bright pixels.
        int best = -1, at = -1;
        for (int x = 440; x < 840; ++x) {
            const Rgb c = At(x, 360);
            if (c[2] > best) best = c[2], at = x;
        }
        // The picture is 400 wide and centred, so it starts at column 440; the position is
        // returned as a fraction of its width.
        return {static_cast<float>(at - 440) / 400.0f, best};
    }
    Image* box_ = nullptr;
    std::string oldRoot_;
};

TEST_F(ShinePicture, ALightSweepsAcrossThePictureAndRestsBetweenSweeps) {
    box_->SetMaterial("Material/Shine");
    StepToPhase(0.3);
    Render();
    SaveShot("shine_early");
    const auto [early, earlyLight] = Brightest();
    StepToPhase(0.55);
    Render();
    SaveShot("shine_later");
    const auto [later, laterLight] = Brightest();
    // The band runs from just before the left edge (-0.2) to just past the right (1.2) in a second.
    EXPECT_NEAR(early, 0.22f, 0.05f);
    EXPECT_NEAR(later, 0.57f, 0.05f);
    EXPECT_GT(earlyLight, 200);
    EXPECT_GT(laterLight, 200);
    // This pixel is a tenth of the way along, well clear of a band of width 0.2 around 0.57.
    EXPECT_EQ(At(440 + 40, 360), (Rgb{120, 90, 20})) << "away from the band the picture is as it is";
    // The sweep takes the first second of the two, so 1.5 is in the pause.
    StepToPhase(1.5);
    Render();
    EXPECT_LT(Brightest().second, 40) << "between sweeps no light";
}

TEST_F(ShinePicture, TheLightFallsOnlyOnThePicturesOwnPixels) {
    box_->SetMaterial("Material/Shine");
    // The centre is then at -0.2 + 1.4 * 0.85 = 0.99, close to the right edge.
    StepToPhase(0.85);  // the band over the see-through quarter
    Render();
    const Rgb ground = At(5, 5);
    // The region lies a few pixels inside the see-through part, which spans columns 740 to 839 and
    // rows 310 to 409. Every pixel of it has to match the background.
    EXPECT_EQ(CountNear(746, 314, 90, 92, ground, 8), 90 * 92);
}

TEST_F(ShinePicture, WithoutTheMaterialNoLightAndRemovingItEndsIt) {
    // At this phase the band would be in the middle of the picture, so the darkness comes from the
    // lack of a material and not from the pause.
    StepToPhase(0.5);
    Render();
    EXPECT_LT(Brightest().second, 40);
    box_->SetMaterial("Material/Shine");
    // No Step between the renders, so the phase stays the same and the change of material alone
    // has to take effect at the next draw.
    Render();
    EXPECT_GT(Brightest().second, 200);
    box_->SetMaterial("");
    Render();
    EXPECT_LT(Brightest().second, 40);
}

// Checks the arithmetic alone, without a picture. The slant lengthens the path: the centre runs
// from -0.2 to 1 + 0.2 + 0.4 = 1.6, so half way through the sweep it is at 0.7.
TEST(UiShine, TheBandCrossesDuringASweepAndIsOffTheImageBetween) {
    UiShine s;
    s.width = 0.2f;
    s.sweep = 1;
    s.period = 2;
    s.slant = 0.4f;
    EXPECT_FLOAT_EQ(s.Centre(0), -0.2f);
    EXPECT_FLOAT_EQ(s.Centre(0.5), 0.7f);
    // One full period later the centre is at the same place.
    EXPECT_FLOAT_EQ(s.Centre(2.5), 0.7f);
    // During the pause even the leading side of the band is left of the image.
    EXPECT_LT(s.Centre(1.5) + s.width, 0.0f);
}

}  // namespace
}  // namespace eng::test
