#include "engine/core/World.h"
#include "engine/ui/Toggle.h"
#include "game/core/Data.h"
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

// Wave 2: the new gun arrives in the list, choosing any gun moves the chain on,
// and the start button ends it.
TEST_F(SecondHubGuide, TheNewGunStepsRunFromTheListToTheStartButton) {
    BootWith([](PlayerInfo& p) { p.wave = 2; });
    EXPECT_EQ(guide()._novId, 2);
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
    EXPECT_EQ(save().HandA, StarterGun());
    EXPECT_TRUE(Done(2));
    EXPECT_EQ(guide()._novId, 3);
    EXPECT_TRUE(LayerShown());
    EXPECT_FALSE(MaskShown()) << "the in-hand step points without holding the hub back";
    HubBase::GunItem other = nullptr;
    for (const HubBase::GunItem& item : hub2()->equipGameobjs)
        if (item && item->id != StarterGun()) other = item;
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(Tap(other->obj.get()));
    EXPECT_TRUE(Done(3));
    EXPECT_EQ(guide()._novId, 4);
    ASSERT_TRUE(MaskShown());
    EXPECT_EQ(HoleTarget(), Part2("light_Button")->GetComponent<eng::Image>());
    ASSERT_TRUE(Tap2("SlierButton"));
    EXPECT_TRUE(Done(4));
    EXPECT_EQ(world().activeSceneName(), "LoadScene");
}

// Wave 3: the timed crate is ready at once; the first one given comes back at once for
// the second step, and a tap on it ends the guide's steps on this hub.
TEST_F(SecondHubGuide, TheTimedCrateStepsOpenTheCrateTwice) {
    BootWith([](PlayerInfo& p) { p.wave = 3; });
    EXPECT_EQ(guide()._novId, 5);
    ASSERT_TRUE(MaskShown());
    Step();
    EXPECT_TRUE(Shown2("MainBoxRow/Box/GetCon")) << "the crate can be claimed now";
    EXPECT_FALSE(Shown2("MainBoxRow/Gold/GetCon"));
    ASSERT_TRUE(Tap2("MainBoxRow/Box/Bg"));
    EXPECT_TRUE(Done(5));
    EXPECT_EQ(guide()._novId, 6);
    ASSERT_TRUE(MaskShown());
    EXPECT_EQ(HoleTarget(), Part2("MainBoxRow/Box/Bg")->GetComponent<eng::Image>());
    // The cards of the first crate, collected as a player does, then the crate again.
    for (UIType t : {UIType::Box, UIType::CardShowPanel, UIType::UiNewEquip, UIType::UIRewardPanel})
        if (UiBasic* p = ui().GetUibasic(t); p && p->gameObject()->activeInHierarchy()) p->Close();
    StepSeconds(1);
    EXPECT_TRUE(Shown2("MainBoxRow/Box/GetCon"));
    ASSERT_TRUE(Tap2("MainBoxRow/Box/Bg"));
    EXPECT_TRUE(Done(6));
    EXPECT_FALSE(LayerShown());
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
