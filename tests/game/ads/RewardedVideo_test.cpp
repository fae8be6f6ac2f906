#include "game/core/VideoOffer.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/support/CaseName.h"

namespace ads {
namespace {

// Two features of the hub, each waiting on its own key.
struct Features {
    eng::GameObject* result = eng::GameObject::Create("Result");
    eng::GameObject* wheel = eng::GameObject::Create("Wheel");
    std::vector<int> doubled;
    int unlocked = 0;
    int resultDeclined = 0, wheelDeclined = 0;
    Features() {
        EventManager::AddEvent<int>(UIButtonEvent::BalanceMultiAward, result,
                                    [this](int n) { doubled.push_back(n); });
        EventManager::AddEvent<>(UIButtonEvent::PrizeAward, wheel, [this] { ++unlocked; });
        AdManager::instance->ListenDeclined(1, result, [this] { ++resultDeclined; });
        AdManager::instance->ListenDeclined(2, wheel, [this] { ++wheelDeclined; });
    }
};

class RewardedVideo : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        BootWith(nullptr);
    }
};

TEST_F(RewardedVideo, PaysExactlyTheFeatureThatAskedWhileGameTimeStands) {
    Features f;
    save()._adcount = 0;
    const double gameTimeBefore = eng::Time::time();
    gm().ShowRewardAd(1);
    EXPECT_EQ(gm().WhitchAds, 1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(sdk().IsShowing());
    StepSeconds(0.3);  // half way through the advert
    EXPECT_TRUE(sdk().IsShowing());
    EXPECT_DOUBLE_EQ(eng::Time::time(), gameTimeBefore) << "game time moved under the advert";
    EXPECT_TRUE(f.doubled.empty());
    StepSeconds(0.4);
    EXPECT_FALSE(sdk().IsShowing());
    EXPECT_EQ(f.doubled, (std::vector<int>{2}));
    EXPECT_EQ(f.unlocked, 0);
    EXPECT_EQ(f.resultDeclined, 0);
    EXPECT_EQ(save()._adcount, 1);
    ASSERT_EQ(AdReports().size(), 1u);
    EXPECT_EQ(AdReports()[0], (IAttributionLink::Pairs{
                                  {"id", DesOf(AttributionEventType::AD_BalanceMultiAward)}, {"type", "1"}}));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    StepSeconds(0.5);
    EXPECT_GT(eng::Time::time(), gameTimeBefore) << "game time did not resume";
}

// A second reward callback for the same video finds no pending code.
TEST_F(RewardedVideo, ARepeatedPayOutGrantsOnce) {
    Features f;
    save()._adcount = 0;
    WatchVideo(1);
    ASSERT_EQ(f.doubled.size(), 1u);
    player().OnRewardedVideoReceivedRewardEvent();
    EXPECT_EQ(f.doubled.size(), 1u);
    EXPECT_EQ(save()._adcount, 1);
    EXPECT_EQ(AdReports().size(), 1u);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(RewardedVideo, NoVideoReadyShowsTheTipAndGrantsNothing) {
    Features f;
    eng::Settings::Set("ads.mode", "unavailable");
    EXPECT_FALSE(player().getVideo());
    gm().ShowRewardAd(2);
    EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(STR::Ad_Hit));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(sdk().rewardedShown(), 0);
    StepSeconds(1);
    EXPECT_EQ(f.unlocked, 0);
    EXPECT_EQ(f.wheelDeclined, 0) << "no video was shown, so none was declined";
    EXPECT_TRUE(AdReports().empty());
}

struct UnpaidCase {
    const char* mode;
    int shown;  // adverts that covered the screen
    friend void PrintTo(const UnpaidCase& c, std::ostream* os) { *os << c.mode; }
};
class Unpaid : public RewardedVideo, public ::testing::WithParamInterface<UnpaidCase> {};

// Closed early or failed to show: the game goes on and only the asker is told.
TEST_P(Unpaid, TheRequesterIsToldAndNothingIsPaid) {
    eng::Settings::Set("ads.mode", GetParam().mode);
    Features f;
    save()._adcount = 0;
    WatchVideo(2);
    EXPECT_EQ(sdk().rewardedShown(), GetParam().shown);
    EXPECT_EQ(f.unlocked, 0);
    EXPECT_EQ(f.wheelDeclined, 1);
    EXPECT_EQ(f.resultDeclined, 0);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(save()._adcount, 0);
    EXPECT_TRUE(AdReports().empty());
    EXPECT_EQ(gm().WhitchAds, 2) << "an unpaid video leaves the request standing";
}
INSTANTIATE_TEST_SUITE_P(Modes, Unpaid, ::testing::Values(UnpaidCase{"closed", 1}, UnpaidCase{"failing", 0}),
                         eng::test::NameCase());

// A request whose video closed early is replaced by the next one.
TEST_F(RewardedVideo, TheLastRequestIsTheOneThatPays) {
    Features f;
    eng::Settings::Set("ads.mode", "closed");
    WatchVideo(2);
    eng::Settings::Set("ads.mode", "ready");
    WatchVideo(1);
    EXPECT_EQ(f.unlocked, 0);
    EXPECT_EQ(f.doubled, (std::vector<int>{2}));
    EXPECT_EQ(f.wheelDeclined, 1);
}

// A request made while a video is up does not take that video's pay-out: the
// SDK refuses the second show, its asker is told, and the first code pays.
TEST_F(RewardedVideo, ARequestDuringAVideoLeavesThePayOutToTheVideosOwnCode) {
    Features f;
    gm().ShowRewardAd(1);
    StepSeconds(0.2);
    ASSERT_TRUE(sdk().IsShowing());
    gm().ShowRewardAd(2);
    Step();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "game time ran under the video that is still up";
    EXPECT_EQ(f.wheelDeclined, 1);
    StepSeconds(0.5);
    EXPECT_FALSE(sdk().IsShowing());
    EXPECT_EQ(f.doubled, (std::vector<int>{2}));
    EXPECT_EQ(f.unlocked, 0);
    EXPECT_EQ(sdk().rewardedShown(), 1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

// An offer pays once, for the video it asked for, with what it asked for; an
// offer of the same code that did not ask, and a stray broadcast, pay nothing.
TEST_F(RewardedVideo, AnOfferTakesOnlyThePayOutOfItsOwnRequest) {
    VideoOffer asker{12, false}, bystander{12, false};
    std::vector<std::string> took;
    eng::GameObject* store = eng::GameObject::Create("Store");
    EventManager::AddEvent<>(UIButtonEvent::Store_AdGold, store, [&] {
        if (asker.TakePayOut()) took.push_back("asker for " + std::to_string(asker.subject()));
        if (bystander.TakePayOut()) took.push_back("bystander");
    });
    ASSERT_TRUE(asker.Ask(7));
    EXPECT_EQ(gm().WhitchAds, 12);
    EventManager::Broadcast(UIButtonEvent::Store_AdGold);  // no video has paid yet
    EXPECT_TRUE(took.empty());
    StepSeconds(0.7);
    EXPECT_EQ(took, (std::vector<std::string>{"asker for 7"}));
    gm().ShowRewardAd(12);  // asked for by someone else
    StepSeconds(0.7);
    EXPECT_EQ(took.size(), 1u);
}

// With no video ready or no network the offer asks for nothing and says why.
TEST_F(RewardedVideo, AnOfferThatCannotAskSaysWhy) {
    eng::Settings::Set("ads.mode", "unavailable");
    VideoOffer offer{12};
    EXPECT_FALSE(offer.Ask());
    EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(STR::Ad_Hit));
    EXPECT_FALSE(offer.asked());
    EXPECT_EQ(sdk().rewardedShown(), 0);
}

// A feature that is gone hears nothing, and its going does not stop the others.
TEST_F(RewardedVideo, AGoneRequesterIsNotCalled) {
    Features f;
    eng::Settings::Set("ads.mode", "closed");
    eng::Destroy(f.wheel);
    Step();
    WatchVideo(2);
    EXPECT_EQ(f.wheelDeclined, 0);
    WatchVideo(1);
    EXPECT_EQ(f.resultDeclined, 1);
}

// A listener that asks for its next video inside the pay-out keeps that request.
TEST_F(RewardedVideo, AListenerMayAskAgainInsideThePayOut) {
    eng::GameObject* feature = eng::GameObject::Create("Dice");
    int paid = 0;
    EventManager::AddEvent<>(UIButtonEvent::AdDice, feature, [&] {
        if (++paid == 1) gm().ShowRewardAd(106);
    });
    WatchVideo(106);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(gm().WhitchAds, 106);
    StepSeconds(0.7);
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(gm().WhitchAds, 0);
}

// The tenth counted advert starts the country lookup, once.
TEST_F(RewardedVideo, TheTenthAdvertStartsTheCountryLookupOnce) {
    RawServer country(RawServer::Mode::Reply, HttpReply(200, R"({"ip":"1.2.3.4","country":"US"})"));
    eng::Settings::Set("server.event", "127.0.0.1:" + std::to_string(country.port()));
    save()._adcount = 8;
    WatchVideo(12);
    EXPECT_EQ(save()._adcount, 9);
    EXPECT_FALSE(host().lookupInFlight());
    country.HoldReplies(true);  // the answer stays on its way until the eleventh advert
    gm().ShowRewardAd(12);
    StepSeconds(0.6);
    ASSERT_TRUE(host().lookupInFlight()) << "the tenth advert asked for no country";
    gm().AddADCount();  // an eleventh advert while the answer is on its way
    country.HoldReplies(false);
    ASSERT_TRUE(StepUntil([&] { return !host().lookupInFlight(); }));
    EXPECT_EQ(CountryRequests(country), 1);
    ASSERT_EQ(social().purchases().size(), 1u);
    EXPECT_EQ(save()._adcount, 1);  // 11 - 10
}

}  // namespace
}  // namespace ads
