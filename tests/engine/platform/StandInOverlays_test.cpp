/*
 * Opens the advert and purchase dialogs over a green screen and checks the rendered pixels: the
 * dimming, the place of the texts, and that both are gone once the dialog is answered. One test
 * body serves both dialogs, because each DialogCase brings its own functions to open and finish it
 * through the sdk calls. A picture shows the new state only after a Step and a Render, in that
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/platform/Sdk.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/CaseName.h"
#include "tests/support/PictureFixture.h"

namespace eng::test {
namespace {

// The desktop stand-ins' dialogs over a green screen: they dim it and put
// their title above the middle, their line below it, while they are up.
struct DialogCase {
    const char* name;
    std::function<void()> open;    // brings the dialog up
    std::function<void()> finish;  // takes it down again (the player answers, the advert ends)
    // GoogleTest finds this function through the type of its argument and prints the name instead
    // of the raw bytes of the case.
    friend void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }
};

class StandInOverlay : public PictureFixture, public ::testing::WithParamInterface<DialogCase> {
protected:
    void SetUp() override {
        // The advert case changes settings, so they are reset before the base class sets up and
        // again after it has torn down. Neither dialog then sees values from another test.
        Settings::ResetToDefaults();
        PictureFixture::SetUp();
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* back = GameObject::Create("Back", canvas);
        RectData& r = back->transform().EnsureRect();
        // Anchors from (0, 0) to (1, 1) stretch the image over the whole canvas, so the dimming
        // can be measured at any free point.
        r.anchorMin = Vec2(0, 0);
        r.anchorMax = Vec2(1, 1);
        back->AddComponent<Image>()->color = Color{0, 1, 0, 1};
    }
    void TearDown() override {
        PictureFixture::TearDown();
        Settings::ResetToDefaults();
    }
    // Letters in a band across the middle of the screen (top-left origin).
    int Letters(int top, int height, std::array<int, 3> rgb) const {
        // Counts pixels close to the colour over the full width, which measures how much text
        // there is and not how many characters.
        return CountNear(0, top, width(), height, rgb, 30);
    }
};

TEST_P(StandInOverlay, DimsTheScreenWithItsTextWhileItIsUp) {
    Step();
    Render();
    // Without full green to start from, the later check would prove nothing: 85% black leaves 255
    // * 0.15, about 38.
    ASSERT_EQ(At(100, 100), (std::array<int, 3>{0, 255, 0}));
    GetParam().open();
    Step();
    Render();
    SaveShot(std::string("overlay_") + GetParam().name);
    // 85% black over the green.
    EXPECT_EQ(At(100, 100), (std::array<int, 3>{0, 38, 0}));
    EXPECT_GT(Letters(height() / 2 - 50, 50, {255, 255, 255}), 150) << "the title above the middle";
    EXPECT_GT(Letters(height() / 2 + 10, 30, {204, 204, 204}), 40) << "the line below it";
    // Looks from the top edge down to 60 rows above the middle. That leaves a gap of 10 rows to
    // the title's band, which begins 50 rows above it.
    EXPECT_EQ(Letters(0, height() / 2 - 60, {255, 255, 255}), 0) << "nothing else";

    GetParam().finish();
    Step();
    Render();
    EXPECT_EQ(At(100, 100), (std::array<int, 3>{0, 255, 0}));
    // This point lies inside the title's band, so the text must have gone along with the dimming.
    EXPECT_EQ(At(width() / 2, height() / 2 - 20), (std::array<int, 3>{0, 255, 0}));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, StandInOverlay,
                         ::testing::Values(DialogCase{.name = "Advert",
                                                      .open =
                                                          [] {
                                                              // Two seconds keep the video up past the single Step
                                                              // before the picture, so it is CloseShowing that
                                                              // ends it.
                                                              Settings::Load("", {"ads.video_seconds=2"});
                                                              sdk::Ads().Init("3f9c2a71");
                                                              sdk::Ads().ShowRewarded();
                                                          },
                                                      .finish = [] { sdk::Ads().CloseShowing(); }},
                                           DialogCase{.name = "Purchase",
                                                      .open = [] { sdk::Purchases().Buy("pack_small"); },
                                                      .finish = [] { sdk::Purchases().Decline(); }}),
                         NameCase());

}  // namespace
}  // namespace eng::test
