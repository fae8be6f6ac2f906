#include "engine/core/World.h"
#include "engine/ui/Toggle.h"
#include "game/arsenal/CardPanel.h"
#include "game/core/Data.h"
#include "game/core/GuideSteps.h"
#include "game/economy/MainBoxMananger.h"
#include "game/hub/NoviceGuidePanel.h"
#include "game/hub/RectGuidanceController.h"
#include "tests/hub/SecondHubFixture.h"

namespace hub {
namespace {

using ClassEnum::UIType;

// The novice guide as a new player meets it on the second hub: waves 1 to 3
// each open their step, and only the control a step points at takes a tap.
class SecondHubGuide : public SecondHubFixture {
protected:
    NoviceGuidePanel& guide() { return *NoviceGuidePanel::_instance; }
    bool LayerShown() {
        eng::GameObject* layer = guide()._NovComponentCon.get();
        return layer && layer->activeInHierarchy();
    }
    bool MaskShown() {
        eng::Image* mask = guide()._mask.get();
        return mask && mask->gameObject()->activeInHierarchy();
    }
    bool Done(int id) {
        for (const ClassEnum::NovData& d : save()._novDatas)
            if (d.ID == id) return d.IsNov;
        return false;
    }
    // The hole is cut around this object.
    eng::Image* HoleTarget() {
        const bool circle =
            Data::GetNoviceGuideData(guide()._novId)->NoviceType == ClassEnum::NoviceRectType::Circle;
        GuidanceController* hole = circle ? static_cast<GuidanceController*>(guide().circle.get())
                                          : static_cast<GuidanceController*>(guide().rect.get());
        return hole ? hole->Target.get() : nullptr;
    }
    HubBase::GunItem ItemOf(int gunId) {
        for (const HubBase::GunItem& item : hub2()->equipGameobjs)
            if (item && item->id == gunId) return item;
        return nullptr;
    }
    static int StarterGun() { return Data::GetNewPlayerWaveAward(1)->AwardID; }
};

TEST_F(SecondHubGuide, TheFirstMissionsStepLetsOnlyTheStartButtonThrough) {
    BootToHub2();  // a fresh save: wave 1
    ASSERT_NE(NoviceGuidePanel::_instance.get(), nullptr);
    EXPECT_EQ(guide()._novId, 1);
    EXPECT_TRUE(LayerShown());
    ASSERT_TRUE(MaskShown());
    EXPECT_EQ(HoleTarget(), Part2("SlierButton")->GetComponent<eng::Image>());
    // A tap beside the hole stops at the mask: the talents tab stays off.
    ASSERT_TRUE(Tap2("Tabs/ToggleweaponB"));
    EXPECT_FALSE(Part2("Tabs/ToggleweaponB")->GetComponent<eng::Toggle>()->isOn());
    EXPECT_FALSE(Done(1));
    ASSERT_TRUE(Tap2("SlierButton"));
    EXPECT_TRUE(Done(1));
    EXPECT_EQ(world().activeSceneName(), "LoadScene");
}

// Wave 2: the new gun arrives in the list; tapping it takes it in hand, the next step
// asks for that tap again on its picture, and the start button ends the chain.
TEST_F(SecondHubGuide, TheNewGunStepsAreDoneAsTheirTextsAsk) {
    BootWith([](PlayerInfo& p) { p.wave = 2; });
    EXPECT_TRUE(GuideSteps::Is(guide()._novId, GuideSteps::kLookAtNewGun));
    HubBase::GunItem gun = ItemOf(StarterGun());
    ASSERT_NE(gun, nullptr) << "the starter gun is in the list";
    ASSERT_TRUE(MaskShown());
    EXPECT_EQ(HoleTarget(), gun->obj->GetComponent<eng::Image>()) << "the hole is over the new gun";
    // The window's input pass lays the screen out each frame; here it is done once by hand
    // before the nudge ends and the grid stops placing the new gun.
    eng::EventSystem::current().UpdateLayouts();
    StepSeconds(0.5);  // the list's nudge
    EXPECT_FLOAT_EQ(Part2("Panes/WeaponCon/Mask/GridSlide")->transform().localPosition().x, 240);
    ASSERT_TRUE(Tap(gun->obj.get()));
    EXPECT_TRUE(hub2()->_novCutGun->isPlaying()) << "the choice hint of the new-gun step";
    EXPECT_EQ(save().HandA, StarterGun());
    EXPECT_TRUE(Done(GuideSteps::Id(GuideSteps::kLookAtNewGun)));
    EXPECT_TRUE(GuideSteps::Is(guide()._novId, GuideSteps::kEquipNewGun));
    Step();
    ASSERT_TRUE(MaskShown());
    EXPECT_EQ(HoleTarget(), gun->icon.get()) << "the take-in-hand step points at the new gun";
    // Another gun is under the mask: the new gun stays in hand and the step stays.
    HubBase::GunItem other = nullptr;
    for (const HubBase::GunItem& item : hub2()->equipGameobjs)
        if (item && item->id != StarterGun() && item->obj->activeInHierarchy()) other = item;
    ASSERT_NE(other, nullptr);
    Tap(other->obj.get());
    EXPECT_EQ(save().HandA, StarterGun());
    EXPECT_TRUE(GuideSteps::Is(guide()._novId, GuideSteps::kEquipNewGun));
    ASSERT_TRUE(Tap(gun->icon->gameObject()));
    EXPECT_TRUE(Done(GuideSteps::Id(GuideSteps::kEquipNewGun)));
    EXPECT_TRUE(GuideSteps::Is(guide()._novId, GuideSteps::kStartWithNewGun));
    EXPECT_EQ(save().HandA, StarterGun()) << "the next mission starts with the new gun";
    ASSERT_TRUE(MaskShown());
    EXPECT_EQ(HoleTarget(), Part2("light_Button")->GetComponent<eng::Image>());
    ASSERT_TRUE(Tap2("SlierButton"));
    EXPECT_TRUE(Done(GuideSteps::Id(GuideSteps::kStartWithNewGun)));
    EXPECT_EQ(world().activeSceneName(), "LoadScene");
}

// Wave 3: the timed crate is ready at once; its tap opens the crate's reveal, where the
// next step points at the first card; turning it ends the guide's steps on this hub.
TEST_F(SecondHubGuide, TheTimedCrateStepsOpenOneCrateAndTurnItsFirstCard) {
    BootWith([](PlayerInfo& p) { p.wave = 3; });
    EXPECT_TRUE(GuideSteps::Is(guide()._novId, GuideSteps::kClaimTimedCrate));
    ASSERT_TRUE(MaskShown());
    Step();
    EXPECT_TRUE(Shown2("MainBoxRow/Box/GetCon")) << "the crate can be claimed now";
    EXPECT_FALSE(Shown2("MainBoxRow/Gold/GetCon"));
    const int opened = save().OpenBoxTime;
    ASSERT_TRUE(Tap2("MainBoxRow/Box/Bg"));
    EXPECT_TRUE(Done(GuideSteps::Id(GuideSteps::kClaimTimedCrate)));
    EXPECT_TRUE(GuideSteps::Is(guide()._novId, GuideSteps::kOpenCrate));
    EXPECT_EQ(save().OpenBoxTime, opened + 1);
    auto* reveal = ui().GetUibasic<CardPanel>(UIType::CardShowPanel);
    ASSERT_NE(reveal, nullptr);
    StepSeconds(1.5);  // the cards are dealt
    ASSERT_TRUE(MaskShown());
    eng::Image* first = reveal->cardDatas.at(0).bg.get();
    EXPECT_EQ(HoleTarget(), first) << "the open step points at the reveal's first card";
    // The guide is over the reveal, so its bubble shows.
    eng::Transform* canvas = guide().transform().parent();
    EXPECT_GT(guide().transform().GetSiblingIndex(), reveal->transform().GetSiblingIndex());
    EXPECT_EQ(reveal->transform().parent(), canvas);
    EXPECT_FALSE(Shown2("MainBoxRow/Box/GetCon")) << "no second free crate";
    ASSERT_TRUE(Tap(first->gameObject()));
    EXPECT_TRUE(reveal->cardDatas[0].isopencard);
    EXPECT_TRUE(Done(GuideSteps::Id(GuideSteps::kOpenCrate)));
    EXPECT_FALSE(LayerShown());
}

// Wave 4: the tutorial pages follow the guide, whatever the guide's records say,
// and the guide is over, so the daily pop-ups may come.
TEST_F(SecondHubGuide, WaveFourOpensTheTutorialPagesOnceAndEndsTheGuide) {
    BootWith([](PlayerInfo& p) {
        p.wave = 3;
        for (ClassEnum::NovData& d : p._novDatas) d.IsNov = true;
    });
    save().wave = 4;  // the battle of wave 3 won in this run
    world().LoadScene("StartScene");
    Step(2);
    UiBasic* pages = ui().GetUibasic(UIType::UITutorialPanel);
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->gameObject()->activeInHierarchy());
    EXPECT_TRUE(save()._iscloseNov);
    pages->Close();
    world().LoadScene("StartScene");
    Step(2);
    pages = ui().GetUibasic(UIType::UITutorialPanel);
    EXPECT_TRUE(!pages || !pages->gameObject()->activeInHierarchy()) << "once";
}

TEST_F(SecondHubGuide, FromWaveFourTheGuideOpensNothing) {
    BootWith([](PlayerInfo& p) {
        p.wave = 5;
        p._iscloseNov = true;
    });
    EXPECT_EQ(guide()._novId, 0);
    EXPECT_FALSE(LayerShown());
}

}  // namespace
}  // namespace hub
