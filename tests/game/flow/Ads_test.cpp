/*
 * Checks how the game manager asks for adverts, using the desktop advertising service or a
 * counting object published in its place. Settings choose whether a video plays out, is closed
 * early or is unavailable. The tests follow the request code, the time scale, the tips and the
 * saved advert count. The rule behind most of them is that game time stands still while an advert
 * is shown and is never left stopped when none was.
 */
#include "engine/platform/DesktopAdvertising.h"
#include "tests/game/flow/FlowFixture.h"

namespace flow {
namespace {

// An advertising object that only counts what it is asked.
struct FakeAdHost : IAdManagerHost, IAdManager {
    // Answers getVideo, so a test can switch between a ready and a missing video in the middle.
    bool ready = true;
    int videos = 0, interstitials = 0, countryLookups = 0, loads = 0;
    // One object plays both roles, the published host and its player, so every call ends up in the
    // same counters.
    IAdManager* AdPlayer() override { return this; }
    void synchronousIp() override { ++countryLookups; }
    bool getVideo() override { return ready; }
    // Only counts and never reports a closed video, so nothing sets the time scale back after it.
    void ShowVideo() override { ++videos; }
    void ShowInterstitial() override { ++interstitials; }
    void LoadVideo() override { ++loads; }
};

class Adverts : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // Set before Boot, as is the attribution recorder, so both are in place when the game
        // starts. A video of 1 s ends within the 1.2 s that the tests step.
        eng::Settings::Set("ads.video_seconds", "1");
        CoreServices::Install(&attribution_);
        Boot();
    }
    eng::DesktopAdvertising& sdk() { return world().GetService<eng::DesktopAdvertising>(); }
    void UseFakeHost() {
        eng::GameObject* owner = eng::GameObject::Create("FakeAds");
        // Keeps the owner alive through a scene change, so that the published object is not lost
        // with the scene.
        eng::DontDestroyOnLoad(owner);
        CoreServices::PublishAdManager(owner, &fake_);
    }
    std::string NoVideoTip() const { return MyGame::GetStrLanguage(STR::Ad_Hit); }
    AttributionRecorder attribution_;
    FakeAdHost fake_;
};

TEST_F(Adverts, AReadyVideoStopsGameTimeUntilItCloses) {
    gm().ShowRewardAd(21);
    EXPECT_EQ(gm().WhitchAds, 21);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(sdk().rewardedShown(), 1);
    EXPECT_TRUE(ShownTips().empty());
    // Game time is stopped at this point, so an advert measured in game time would never end.
    StepSeconds(1.2);  // the stand-in's advert runs on real time
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(Adverts, AVideoClosedEarlyStillGivesTheGameBack) {
    eng::Settings::Set("ads.mode", "closed");
    gm().ShowRewardAd(7);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(Adverts, NoVideoReadyShowsTheTipAndNothingElse) {
    eng::Settings::Set("ads.mode", "unavailable");
    gm().ShowRewardAd(3);
    EXPECT_EQ(gm().WhitchAds, 3);  // kept for a later pay-out
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(sdk().rewardedShown(), 0);
    EXPECT_EQ(LastTip(), NoVideoTip());
}

TEST_F(Adverts, WithoutAnAdvertisingObjectRequestsAreSafe) {
    eng::Destroy(Find("AdManager"));
    // The object is gone after the step, which the assertion below confirms before any request is
    // made.
    Step();
    ASSERT_EQ(CoreServices::AdManager(), nullptr);
    gm().ShowRewardAd(20);
    EXPECT_EQ(LastTip(), NoVideoTip());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    gm().ShowIntersAd();
    // Requests are counted even if no advert can be shown.
    EXPECT_EQ(gm().ShowIntersAdTime, 1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    gm().ShowInterAdRandom();
    EXPECT_EQ(gm().WhitchInterAds, 2);
    // Well past the tenth advert, so the country lookup is due and has to cope with a missing
    // advertising object.
    save()._adcount = 20;
    gm().AddADCount();  // the country lookup has nobody to ask
    EXPECT_EQ(save()._adcount, 21);
    EXPECT_TRUE(attribution_.events.empty());
}

TEST_F(Adverts, AnInterstitialIsCountedAndReported) {
    Step(2);  // the stand-in preloads one at start-up
    ASSERT_TRUE(sdk().IsInterstitialReady());
    const int count = save()._adcount;
    gm().ShowIntersAd();
    EXPECT_EQ(gm().WhitchInterAds, 1);
    EXPECT_EQ(gm().ShowIntersAdTime, 1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(sdk().interstitialsShown(), 1);
    // The saved count and the attribution event belong to an advert that was shown; the test for a
    // missing interstitial expects neither.
    EXPECT_EQ(save()._adcount, count + 1);
    ASSERT_EQ(attribution_.events.size(), 1u);
    EXPECT_EQ(attribution_.events[0].id, AttributionEventType::ad);
    EXPECT_EQ(attribution_.events[0].pairs, (IAttributionLink::Pairs{{"id", "插屏"}, {"type", "0"}}));
    EXPECT_TRUE(log_.Contains("看激励视频一次"));
}

TEST_F(Adverts, NoInterstitialReadyOnlyCountsTheRequest) {
    eng::Settings::Set("ads.mode", "unavailable");
    const int count = save()._adcount;
    gm().ShowIntersAd();
    gm().ShowIntersAd();
    EXPECT_EQ(gm().ShowIntersAdTime, 2);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(save()._adcount, count);
    EXPECT_TRUE(attribution_.events.empty());
}

TEST_F(Adverts, TheTenthAdvertAsksForTheCountry) {
    UseFakeHost();
    save()._adcount = 0;
    std::vector<int> lookups;
    for (int i = 1; i <= 11; ++i) {
        gm().AddADCount();
        lookups.push_back(fake_.countryLookups);
    }
    // The first nine calls ask nothing. The tenth asks, and so does the eleventh, so the rule is
    // ten or more and not every tenth.
    EXPECT_EQ(lookups, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}));
    EXPECT_EQ(log_.Count("看了广告一次"), 11);
}

TEST_F(Adverts, ComingBackAfterMoreThanTenMinutesAsksTheLayerForAVideo) {
    UseFakeHost();
    struct Case {
        const char* name;
        int awaySeconds;
        int loads;
    };
    // The limit is strict: 600 s away loads nothing and 601 s loads one video.
    const Case cases[] = {{"TenMinutes", 600, 0}, {"TenMinutesAndASecond", 601, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake_.loads = 0;
        world().AppPause(true);
        // The clock moves between pausing and resuming, because the time away is the difference
        // between the two.
        wallClock_.now += c.awaySeconds;
        world().AppPause(false);
        EXPECT_EQ(fake_.loads, c.loads);
    }
}

TEST_F(Adverts, RequestsGoThroughThePublishedAdvertisingLayer) {
    UseFakeHost();
    fake_.ready = true;
    gm().ShowRewardAd(107);
    EXPECT_EQ(fake_.videos, 1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    // The counting object does not close its video, so the test restarts game time itself before
    // the next request.
    eng::Time::SetTimeScale(1);
    fake_.ready = false;
    gm().ShowRewardAd(107);
    // Still 1: with no video ready the player is not asked to show one, and the tip appears
    // instead.
    EXPECT_EQ(fake_.videos, 1);
    EXPECT_EQ(LastTip(), NoVideoTip());
}

}  // namespace
}  // namespace flow
