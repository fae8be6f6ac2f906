#include "tests/game/ads/AdsFixture.h"

namespace ads {
namespace {

class AdLayer : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        BootWith(nullptr);
        Step(2);  // the first interstitial has loaded
    }
};

TEST_F(AdLayer, StartsTheSdkWithTheKeySettingAndPublishesTheFacade) {
    EXPECT_TRUE(sdk().initialized());
    EXPECT_EQ(sdk().appKey(), eng::Settings::GetString("ads.app_key"));
    EXPECT_TRUE(sdk().IsInterstitialReady());
    ASSERT_NE(CoreServices::AdManager(), nullptr);
    EXPECT_EQ(CoreServices::AdManager()->AdPlayer(), static_cast<IAdManager*>(&player()));
    // The ad object survives the trip to the hub and back.
    EXPECT_NE(Find("AdManager"), nullptr);
}

TEST_F(AdLayer, ASecondAdObjectRemovesItself) {
    IAdManagerHost* live = CoreServices::AdManager();
    AdNetworkManager* livePlayer = &player();
    eng::GameObject* copy = eng::GameObject::Create("AdManager2");
    copy->AddComponent<AdNetworkManager>();
    copy->AddComponent<AdManager>();
    Step();
    EXPECT_EQ(CoreServices::AdManager(), live);
    EXPECT_EQ(Find("AdManager2"), nullptr);
    EXPECT_EQ(AdNetworkManager::instance.get(), livePlayer);
    EXPECT_EQ(AdManager::instance.get(), live);
    // The live layer still hears the SDK.
    Ear ear;
    ear.Listen();
    WatchVideo(102);
    EXPECT_EQ(ear.heard, (std::vector<Heard>{{UIButtonEvent::UpGradeSkill, ""}}));
}

// Back from another app: an interstitial; back from our own advert: none.
TEST_F(AdLayer, TheFocusRuleSkipsOnlyTheReturnFromOurOwnAdvert) {
    world().AppFocus(false);
    world().AppFocus(true);
    EXPECT_EQ(sdk().interstitialsShown(), 1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "the focus interstitial leaves game time alone";
    StepSeconds(0.7);
    StepSeconds(5.5);  // its close starts a reload
    ASSERT_TRUE(sdk().IsInterstitialReady());
    WatchVideo(13);
    world().AppFocus(false);
    world().AppFocus(true);
    EXPECT_EQ(sdk().interstitialsShown(), 1) << "the return from our own video showed an interstitial";
    EXPECT_FALSE(player()._isAdPause);
    world().AppFocus(true);
    EXPECT_EQ(sdk().interstitialsShown(), 2);
}

TEST_F(AdLayer, PauseAndResumeReachTheSdk) {
    world().AppPause(true);
    EXPECT_TRUE(sdk().paused());
    world().AppPause(false);
    EXPECT_FALSE(sdk().paused());
}

// A closed interstitial is replaced after five seconds of game time, and not
// while game time stands.
TEST_F(AdLayer, TheReloadWaitsForGameTime) {
    gm().ShowIntersAd();
    ASSERT_EQ(sdk().interstitialsShown(), 1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    StepSeconds(0.7);  // closed; game time still stands
    EXPECT_FALSE(sdk().IsShowing());
    EXPECT_FALSE(sdk().IsInterstitialReady());
    StepSeconds(6);
    EXPECT_FALSE(sdk().IsInterstitialReady()) << "reloaded while game time stood";
    eng::Time::SetTimeScale(1);  // the hub gives game time back
    StepSeconds(4.8);
    EXPECT_FALSE(sdk().IsInterstitialReady());
    StepSeconds(0.4);
    Step();
    EXPECT_TRUE(sdk().IsInterstitialReady());
}

// Loads that fail are tried again every five game seconds.
TEST_F(AdLayer, AFailedLoadIsRetriedEveryFiveSeconds) {
    eng::Settings::Set("ads.mode", "unavailable");
    player().LoadInterstitial();  // already loaded: nothing to do
    gm().ShowIntersAd();          // nothing ready in this mode
    EXPECT_EQ(sdk().interstitialsShown(), 0);
    eng::Settings::Set("ads.mode", "ready");
    gm().ShowIntersAd();
    StepSeconds(0.7);
    eng::Time::SetTimeScale(1);
    eng::Settings::Set("ads.mode", "unavailable");
    StepSeconds(5.2);  // the reload fails
    EXPECT_TRUE(log_.Contains("AdNetworkManager: interstitial failed to load"));
    eng::Settings::Set("ads.mode", "ready");
    EXPECT_FALSE(sdk().IsInterstitialReady());
    StepSeconds(5.2);  // and is tried again
    Step();
    EXPECT_TRUE(sdk().IsInterstitialReady());
}

}  // namespace
}  // namespace ads
