/*
 * Renders the guide and a tutorial page and judges them by their pixels: brightness at a point
 * tells lit from dimmed, and the number of pixels near a colour tells whether the hand, the bubble
 * or the card was drawn. The tests boot the hub, open a step or a panel, let time pass and call
 * Render before they read pixels.
 */
#include <array>

#include "game/hub/NoviceGuidePanel.h"
#include "tests/hub/HubFixture.h"
#include "tests/support/PictureFixture.h"

namespace hub {
namespace {

// The guide and the tutorial pages as pictures.
class GuidePictures : public HubFixtureOn<eng::test::PictureFixture> {
protected:
    eng::Rect ScreenOf(eng::GameObject* g) {
        eng::EventSystem::current().UpdateLayouts();
        return eng::RectLayout::ScreenRect(g->transform());
    }
    int Brightness(eng::Vec2 screen) const {
        // Screen y grows upwards and picture rows grow downwards, hence the flip: in a picture 100
        // high, y 0 is row 99.
        const auto c = At(static_cast<int>(screen.x), height() - 1 - static_cast<int>(screen.y));
        return c[0] + c[1] + c[2];
    }
    int Near(eng::Rect r, std::array<int, 3> rgb, int tol = 40) const {
        // The top edge of the rectangle becomes the first row: at a height of 100, a rectangle at
        // y 20 that is 30 high starts at row 50.
        return CountNear(static_cast<int>(r.x), static_cast<int>(height() - r.y - r.height),
                         static_cast<int>(r.width), static_cast<int>(r.height), rgb, tol);
    }
};

TEST_F(GuidePictures, AStepDarkensAllButItsHoleAndItsHandPresses) {
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    Render();
    const eng::Vec2 gear = ScreenOf(HubPart("setting")).center();
    const eng::Rect start = ScreenOf(HubPart("GoStartBtn/SlierButton"));
    // Taken before the guide opens, as the lit reference. The same point 30 pixels above the
    // button's centre is read again later and has to match exactly.
    const int gearLit = Brightness(gear), startLit = Brightness(start.center() + eng::Vec2(0, 30));
    NoviceGuidePanel::_instance->OpenNov(1);
    StepSeconds(2.2);
    Render();
    EXPECT_TRUE(SaveShot("guide_step1_rect"));
    EXPECT_LT(Brightness(gear), gearLit / 2) << "outside the hole is dark";
    EXPECT_EQ(Brightness(start.center() + eng::Vec2(0, 30)), startLit)
        << "the hole shows the button as it is";
    const eng::Rect hand = ScreenOf(Find("Canvas/NoviceGuidePanel/NovComponentCon/Hands/Hand1"));
    EXPECT_GT(Near(hand, {255, 232, 190}, 12), 400) << "the hand";
    EXPECT_TRUE(hand.Overlaps(start)) << "by the start button";
    const eng::Rect bubble = ScreenOf(Find("Canvas/NoviceGuidePanel/NovComponentCon/Bubble"));
    EXPECT_GT(Near(bubble, {242, 230, 200}, 20), 2000) << "the bubble";
    // y grows upwards, so bubble.y is the lower edge of the bubble. It has to lie above the top of
    // the button, by less than 120 pixels.
    EXPECT_GT(bubble.y, start.y + start.height) << "above the button, clear of it";
    EXPECT_LT(bubble.y, start.y + start.height + 120) << "and close to it";
}

TEST_F(GuidePictures, ACircleStepHolesItsRoundTarget) {
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    NoviceGuidePanel::_instance->OpenNov(5);
    StepSeconds(0.25);
    Render();
    EXPECT_TRUE(SaveShot("guide_step5_shrinking"));
    const eng::Rect crate = ScreenOf(HubPart("ADDDiamondDown"));
    // After 0.25 s the hole is still closing and reaches the start button, which gives a bright
    // value to compare with once it has shrunk.
    const int wideOpen = Brightness(ScreenOf(HubPart("GoStartBtn/SlierButton")).center());
    StepSeconds(3);
    Render();
    EXPECT_TRUE(SaveShot("guide_step5_circle"));
    EXPECT_LT(Brightness(ScreenOf(HubPart("GoStartBtn/SlierButton")).center()), wideOpen)
        << "the start button falls outside once the hole has shrunk";
    EXPECT_GT(Brightness(crate.center()), 60) << "the crate button shows in the hole";
}

TEST_F(GuidePictures, ATutorialPageShowsItsCardOverTheDimmedHub) {
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    ui().OpenUi(ClassEnum::UIType::UITutorialPanel);
    Step(2);
    Render();
    EXPECT_TRUE(SaveShot("tutorial_page1"));
    const eng::Rect card = ScreenOf(Find("Canvas/UITutorialPanel/Page1/Card"));
    // The ground colour has to cover 30 percent of the card, a share that follows the size of the
    // card on the screen.
    EXPECT_GT(Near(card, {34, 48, 74}, 12), static_cast<int>(card.width * card.height * 0.3f));
    EXPECT_GT(Near(card, {240, 138, 36}, 30), 2000) << "the next-page button";
}

}  // namespace
}  // namespace hub
