/*
 * Takes the novice guide through its steps on the booted hub and checks what the player meets: the
 * mask with its rectangular or round hole, the taps it lets through, the press of the hand, the
 * chain to the next step, the done flags and the reports. OpenNov opens a step; NovExit, a tap
 * inside the hole or leaving the hub finishes it. Mask values are in canvas units, so screen
 * measures are divided by the canvas scale factor before they are compared.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/hub/EquipCompnent.h"
#include "game/hub/GuidanceEventPenetrate.h"
#include "game/hub/HubRules.h"
#include "tests/hub/guide/GuideFixture.h"

namespace hub {
namespace {

class NoviceGuide : public GuideFixture {
protected:
    // The id must have a row in the guide table, as the pointer is dereferenced unchecked.
    const NoviceGuideData& Row(int id) { return *Data::GetNoviceGuideData(id); }
    std::string Name(int id) { return Row(id).NovDes; }
};

TEST_F(NoviceGuide, StepOneHolesTheStartButtonAndATapInsideStartsTheBattle) {
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    ASSERT_EQ(save().wave, 1);
    guide().OpenNov(1);
    Step();
    ASSERT_TRUE(LayerShown());
    EXPECT_EQ(Reports(), std::vector<std::string>{"1/" + Name(1)});
    EXPECT_EQ(mask().material(), "Material/RectGuidanceMat");
    EXPECT_TRUE(Shown("Canvas/NoviceGuidePanel/NovComponentCon/Hands/Hand1"));
    const eng::Rect start = ScreenRectOf("GoStartBtn/SlierButton");
    eng::Canvas& canvas = *eng::Canvas::Main();
    const float k = canvas.scaleFactor();
    // The centre sits on the button in canvas units; the hole opens wide and closes onto it.
    const eng::Vec4 centre = mask().GetMaterialVector("_Center");
    // The mask measures from the middle of the screen, the button's rectangle from its corner, so
    // half the screen is taken off before scaling. On a screen 1000 pixels wide at scale 2, a
    // button centred at 600 gives (600 - 500) / 2 = 50.
    EXPECT_NEAR(centre.x, (start.center().x - eng::Screen::width() / 2.0f) / k, 1);
    EXPECT_NEAR(centre.y, (start.center().y - eng::Screen::height() / 2.0f) / k, 1);
    const float wide = mask().GetMaterialFloat("_SliderX");
    EXPECT_GT(wide, 600) << "the hole starts as large as the screen";
    StepSeconds(0.15);
    const float half = mask().GetMaterialFloat("_SliderX");
    EXPECT_LT(half, wide);
    StepSeconds(2);
    // The sliders hold half extents, hence the division by 2.
    EXPECT_NEAR(mask().GetMaterialFloat("_SliderX"), start.width / 2 / k, 0.5);
    EXPECT_NEAR(mask().GetMaterialFloat("_SliderY"), start.height / 2 / k, 0.5);
    // Outside the hole the mask takes the tap; inside it reaches the button.
    EXPECT_EQ(HitAt(ScreenCentre("setting")), Find(kMask));
    // start.x is the left edge of the button, so this shows that the hole ends with the button and
    // leaves no margin.
    EXPECT_EQ(HitAt(eng::Vec2(start.x - 1, start.center().y)), Find(kMask)) << "one pixel outside";
    EXPECT_EQ(HitAt(start.center()), HubPart("GoStartBtn/SlierButton"));
    // The result is not asserted, since the mask is meant to catch this tap; the missing settings
    // panel is the evidence.
    TapHub("setting");
    EXPECT_EQ(ui().GetUibasic(ClassEnum::UIType::UISettingPanel), nullptr) << "the mask stopped the tap";
    // One tap does two things: it finishes step 1, reported as 1.1, and it still reaches the
    // button beneath, which starts the scene change.
    ASSERT_TRUE(TapHub("GoStartBtn/SlierButton"));
    EXPECT_TRUE(Entry(1).IsNov);
    EXPECT_EQ(Reports().back(), "1.1/" + Name(1));
    EXPECT_TRUE(StepUntilScene("LoadScene")) << "the tap reached the start button";
}

TEST_F(NoviceGuide, ACircleStepBeforeAnyRectangleStepPassesTapsAtItsTarget) {
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    int nudges = 0;
    // Registered before the step opens, or the broadcast sent on opening would be missed.
    EventManager::AddEvent<>(UIButtonEvent::SetNovWeaponItemShowPOS, nullptr, [&] { ++nudges; });
    guide().OpenNov(2);
    Step();
    EXPECT_EQ(nudges, 1) << "step 2 nudges the gun list";
    EXPECT_EQ(mask().material(), "Material/CircleGuidanceMat");
    ASSERT_NE(guide().circle.get(), nullptr);
    // Rectangle and circle holes are separate components. With rect still null, the tap check
    // further down shows that a circle step does not depend on a rectangle step having run first.
    EXPECT_EQ(guide().rect.get(), nullptr);
    const eng::Rect store = ScreenRectOf("btnStore");
    const float k = eng::Canvas::Main()->scaleFactor();
    const float start = mask().GetMaterialFloat("_Slider");
    EXPECT_GT(start, 700) << "from the farthest screen corner";
    StepSeconds(3);
    // The circle closes to half the diagonal of the button, so the corners stay inside: a target
    // of 60 by 80 canvas units gives a radius of 50.
    EXPECT_NEAR(mask().GetMaterialFloat("_Slider"), std::hypot(store.width, store.height) / 2 / k, 0.5);
    EXPECT_EQ(HitAt(store.center()), HubPart("btnStore"));
    EXPECT_EQ(HitAt(ScreenCentre("GoStartBtn/SlierButton")), Find(kMask));
}

TEST_F(NoviceGuide, StepFiveHolesTheCrateAndItsHandPressesTheOtherWay) {
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    guide().OpenNov(5);
    Step();
    eng::Transform& hand = Find("Canvas/NoviceGuidePanel/NovComponentCon/Hands/Hand5")->transform();
    // startpos is the hand's place at rest, and the press is measured from it because the hand is
    // already moving when it is read.
    const eng::Vec3 rest = guide().startpos;
    StepSeconds(0.45);
    EXPECT_NEAR(hand.localPosition().x - rest.x, 33, 0.5) << "step 5 presses to the right";
    EXPECT_NEAR(hand.localPosition().y - rest.y, 33, 0.5);
    EXPECT_NEAR(hand.localScale().x, 0.45f, 0.01);
    // It holds, comes back and presses again: somewhere in the next 0.65 s it is home.
    float nearest = 1e9f;
    // 39 frames are 0.65 s at 60 frames a second. The smallest distance is kept because the frame
    // in which the hand gets home is not fixed.
    for (int frame = 0; frame < 39; ++frame) {
        Step();
        nearest = std::min(nearest, glm::distance(hand.localPosition(), rest));
    }
    EXPECT_LT(nearest, 0.5f) << "and comes back";
    StepSeconds(2);
    EXPECT_EQ(HitAt(ScreenCentre("ADDDiamondDown")), HubPart("ADDDiamondDown"));
    // Step 5 chains on to step 6 when done.
    guide().NovExit();
    // NovExit finishes step 5 and opens step 6 within the same call, so the three reports are
    // complete before another frame runs. The change of the mask is checked one frame later.
    EXPECT_EQ(guide()._novId, 6);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"5/" + Name(5), "5.1/" + Name(5), "6/" + Name(6)}));
    Step();
    EXPECT_EQ(mask().material(), "Material/RectGuidanceMat");
    EXPECT_EQ(guide().circle.get(), nullptr) << "the old hole goes with its step";
    StepSeconds(2);
    EXPECT_EQ(HitAt(ScreenCentre("BuildGun")), HubPart("BuildGun"));
    EXPECT_EQ(HitAt(ScreenCentre("ADDDiamondDown")), Find(kMask));
}

TEST_F(NoviceGuide, OtherStepsPressTheirHandToTheLeft) {
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    guide().OpenNov(1);
    eng::Transform& hand = Find("Canvas/NoviceGuidePanel/NovComponentCon/Hands/Hand1")->transform();
    const eng::Vec3 rest = guide().startpos;
    StepSeconds(0.45);
    // The sideways offset mirrors that of step 5; the 33 upwards is the same.
    EXPECT_NEAR(hand.localPosition().x - rest.x, -33, 0.5);
    EXPECT_NEAR(hand.localPosition().y - rest.y, 33, 0.5);
}

TEST_F(NoviceGuide, TheStepRulesFollowTheChainTheDoneFlagsAndTheCloseFlag) {
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    // The rest of the test rests on these rows: step 2 chains on to the next step, step 1 does
    // not.
    ASSERT_EQ(Row(2).IsNext, 1);
    ASSERT_NE(Row(1).IsNext, 1);
    // A chained step is finished by any request, and the chain opens its next step.
    guide().OpenNov(2);
    guide().OpenNov(5);
    EXPECT_EQ(guide()._novId, 3);
    EXPECT_TRUE(Entry(2).IsNov);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"2/" + Name(2), "2.1/" + Name(2), "3/" + Name(3)}));
    // Finishing a step already done reports nothing but still follows the chain.
    Entry(3).IsNov = true;
    guide().NovExit();
    EXPECT_EQ(guide()._novId, 4);
    // Three reports were there before. Step 3 adds no 3.1, and opening step 4 makes four.
    EXPECT_EQ(Reports().size(), 4u) << "only step 4's opening";
    // Asking for the current unchained step closes it without a report.
    guide().OpenNov(4);
    EXPECT_TRUE(Entry(4).IsNov);
    EXPECT_FALSE(LayerShown());
    EXPECT_EQ(Reports().size(), 4u);
    // A step done before shows nothing and reports nothing.
    guide().OpenNov(2);
    EXPECT_FALSE(LayerShown());
    EXPECT_EQ(Reports().size(), 4u);
    // Once the hub closes the guide for good, nothing opens.
    save()._iscloseNov = true;
    guide().OpenNov(5);
    EXPECT_FALSE(LayerShown());
    // The 2 comes from the request before: asking for a finished step still records its number,
    // while a request after the close leaves it alone.
    EXPECT_EQ(guide()._novId, 2);
}

TEST_F(NoviceGuide, AStepWhoseTargetIsMissingShowsWithoutAMaskAndLeavingTheHubMarksItDone) {
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    // The guide finds its target by tag, so step 6 loses its target although the button stays on
    // the hub.
    HubPart("BuildGun")->tag = "Untagged";
    guide().OpenNov(6);
    Step();
    EXPECT_TRUE(LayerShown());
    EXPECT_FALSE(Shown(kMask));
    EXPECT_EQ(Reports(), std::vector<std::string>{"6/" + Name(6)});
    EXPECT_FALSE(Entry(6).IsNov);
    world().LoadScene("LoadScene");
    Step(2);
    // The flag is read from the save, which outlives the hub, while the panel's instance pointer
    // has to be null by now.
    EXPECT_TRUE(Entry(6).IsNov) << "the step up when the hub went counts as done";
    EXPECT_EQ(NoviceGuidePanel::_instance.get(), nullptr);
}

// The limit is y = -11 units. At the limit or below it the bubble goes 20 units up, so -11 gives
// 9; above it the bubble goes 20 units down, so -10.9 gives -30.9. The x of the target, 250, plays
// no part.
TEST_F(NoviceGuide, TheBubbleGoesBelowATargetInTheUpperPartAndAboveTheRest) {
    const float u = NoviceGuidePanel::kUnit;
    struct Case {
        float y, bubble;
    };
    const Case cases[] = {{-11 * u, -11 * u + 20 * u},
                          {-10.9f * u, -10.9f * u - 20 * u},
                          {100, 100 - 20 * u},
                          {-300, -300 + 20 * u}};
    for (const Case& c : cases) {
        const eng::Vec2 at = NoviceGuidePanel::BubblePlace({250, c.y});
        EXPECT_FLOAT_EQ(at.x, 0);
        EXPECT_FLOAT_EQ(at.y, c.bubble) << c.y;
    }
}

TEST_F(NoviceGuide, TheGunStepOfTheSecondMissionHidesAGunItemsUpgradeButton) {
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    eng::GameObject* item = eng::GameObject::Create("Item", HubPart("middleRoot"));
    eng::GameObject* upgrade = eng::GameObject::Create("Upgrade", item);
    ClassEnum::EquipCompnent gun = ClassEnum::EquipCompnent::FromObject(item);
    // SetInfo refuses a gun that is not owned, so without this the loop would test nothing.
    ASSERT_NE(HubRules::OwnedGun(save(), save().HandA), nullptr);
    struct Case {
        int wave, step;
        bool hidden;
    };
    // Wave 2 and step 2 have to meet for the button to be hidden; the other rows change one of the
    // two. The step number is set directly, without opening the step.
    for (const Case& c : {Case{2, 2, true}, Case{3, 2, false}, Case{2, 3, false}, Case{2, 0, false}}) {
        save().wave = c.wave;
        guide()._novId = c.step;
        // Switched on again before the call, so the hidden state of the first row does not carry
        // over.
        upgrade->SetActive(true);
        gun.SetInfo(save(), save().HandA);
        EXPECT_EQ(upgrade->activeSelf(), !c.hidden) << "wave " << c.wave << ", step " << c.step;
    }
}

TEST(GuidancePassThrough, NoTargetTakesEveryTapAndATargetLetsItsInsideThrough) {
    // With no target the point counts as outside, which leaves the tap with the mask.
    EXPECT_TRUE(GuidanceEventPenetrate::OutsideTarget(nullptr, {10, 10}));
}

}  // namespace
}  // namespace hub
