/*
 * Runs the UI tweens against the fixture's clock and checks their values midway, at the end and
 * after their target is gone. A tween is started, `StepSeconds` advances the world in steps of
 * 1/60 second, and the component's field is then read. Linear easing is set where midway values
 * are checked, so that half the time means half the change.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

class UiTweensTest : public UiFixture {};

TEST_F(UiTweensTest, FadesFillsAndMovesReachTheirEnds) {
    Image* img = MakeImage("Img", nullptr, {0, 0});
    auto* text = MakeRect("Txt", nullptr, {})->AddComponent<Text>();
    auto* group = MakeRect("Grp", nullptr, {})->AddComponent<CanvasGroup>();
    UiTweens::Fade(*img, 0, 1)->SetEase(Ease::Linear);
    UiTweens::Fade(*text, 0.5f, 1)->SetEase(Ease::Linear);
    UiTweens::Fade(*group, 0, 1)->SetEase(Ease::Linear);
    UiTweens::FillAmount(*img, 0, 1)->SetEase(Ease::Linear);
    UiTweens::AnchorPosY(img->transform(), 200, 1)->SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_NEAR(img->color.a, 0.5f, 1e-4f);
    // The text fades from 1 to 0.5, so halfway is 0.75.
    EXPECT_NEAR(text->color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(img->fillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(RectLayout::GetAnchoredPosition(img->transform()).y, 100, 1e-3f);
    StepSeconds(0.5);
    Step();  // sixty steps of 1/60 fall a hair short of a second
    EXPECT_FLOAT_EQ(img->color.a, 0);
    EXPECT_FLOAT_EQ(text->color.a, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0);
    // The canvas centre is at 360 and the anchored y ended at 200: 360 + 200 = 560.
    EXPECT_FLOAT_EQ(img->transform().position().y, 560);
    EXPECT_FALSE(Tweens::IsTweening(img));
}

TEST_F(UiTweensTest, SliderTweenFiresTheChangeEventAlongTheWay) {
    auto* slider = MakeRect("S", nullptr, {})->AddComponent<Slider>();
    int calls = 0;
    float last = -1;
    slider->onValueChanged.AddListener([&](float v) {
        ++calls;
        last = v;
    });
    UiTweens::Value(*slider, 1, 0.5f);
    StepSeconds(0.5);
    // Half a second is 30 steps, and the value changes once in each, so there is one call per
    // step.
    EXPECT_EQ(calls, 30);
    EXPECT_FLOAT_EQ(last, 1);
}

TEST_F(UiTweensTest, TweensStopWithTheirGraphicAndCrossFadeRunsOnRealTime) {
    Image* img = MakeImage("Img", nullptr, {0, 0});
    UiTweens::Fade(*img, 0, 1);
    Destroy(img->gameObject());
    StepSeconds(0.5);  // must not touch the dead image
    // Destroying the object must also drop its tween, not just leave it idle.
    EXPECT_EQ(world().tweens().count(), 0);

    Image* other = MakeImage("Other", nullptr, {0, 0});
    // Scaled time stands still from here on. The `true` passed to `CrossFadeAlpha` makes that fade
    // use real time, so it alone advances.
    Time::SetTimeScale(0);
    other->CrossFadeAlpha(0, 1, true);
    UiTweens::Fade(*other, 0.5f, 1);  // scaled: held by the pause, and not killed by the cross-fade
    StepSeconds(0.5);
    EXPECT_NEAR(other->canvasAlpha(), 0.5f, 1e-4f);
    // The cross-fade changes the separate canvas alpha, and the graphic's own colour is left to
    // the paused tween.
    EXPECT_FLOAT_EQ(other->color.a, 1);
    // A duration of 0 applies at once, with no step needed.
    other->CrossFadeAlpha(1, 0, true);
    EXPECT_FLOAT_EQ(other->canvasAlpha(), 1);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(other->canvasAlpha(), 1);  // the first cross-fade was replaced
    // The colour fade is still waiting for time to run again.
    EXPECT_TRUE(Tweens::IsTweening(other));
}

}  // namespace
}  // namespace eng::test
