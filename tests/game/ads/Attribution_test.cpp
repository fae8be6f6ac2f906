/*
 * Checks how an event id becomes a call on the attribution SDK: the id is looked up in the event
 * table, and the matching row's token goes out with the caller's pairs. TrackRecorder takes the
 * SDK's place and keeps each call. The link in CoreServices is a separate slot, which the base
 * fixture fills with its own recorder, so the tests that go through the module's link first empty
 * that slot.
 */
#include <algorithm>

#include "game/ads/AttributionEventManager.h"
#include "game/ads/PushMessaging.h"
#include "tests/game/ads/AdsFixture.h"

namespace ads {
namespace {

struct TrackRecorder : eng::sdk::Attribution {
    std::vector<std::pair<std::string, eng::sdk::Params>> tracked;
    void Track(const std::string& token, const eng::sdk::Params& params) override {
        tracked.emplace_back(token, params);
    }
};

class Attribution : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        BootWith(nullptr);
        // The boot comes before this install, so nothing from start-up is in sdk_.tracked and the
        // tests count from zero.
        eng::sdk::Install(&sdk_);
        // RollDice has two rows, to show which one wins, and payment has none.
        Data::GetEventDatas() = {
            EventData{"tok_first", AttributionEventType::RollDice, "roll"},
            EventData{"tok_second", AttributionEventType::RollDice, "roll again"},
            EventData{"tok_ad", AttributionEventType::ad, "ad"},
        };
    }
    void TearDown() override {
        // The SDK slot points at a member of this fixture, so it is emptied before the fixture is
        // destroyed.
        eng::sdk::Install(static_cast<eng::sdk::Attribution*>(nullptr));
        AdsFixture::TearDown();
    }
    TrackRecorder sdk_;
};

TEST_F(Attribution, TracksTheFirstRowsTokenWithThePairsInOrder) {
    AttributionEventManager::TrackAttributionEvent(AttributionEventType::RollDice,
                                                   {{"id", "roll"}, {"b", "2"}});
    AttributionEventManager::EventNoPram(AttributionEventType::ad);
    // Both share the same value: one row.
    EXPECT_EQ(AttributionEventType::Ad_GetDoubleReward_Adticket,
              AttributionEventType::Ad_GetDoubleReward_DiamondTicket);
    ASSERT_EQ(sdk_.tracked.size(), 2u);
    EXPECT_EQ(sdk_.tracked[0].first, "tok_first");
    EXPECT_EQ(sdk_.tracked[0].second, (eng::sdk::Params{{"id", "roll"}, {"b", "2"}}));
    EXPECT_EQ(sdk_.tracked[1].first, "tok_ad");
    EXPECT_TRUE(sdk_.tracked[1].second.empty());
}

TEST_F(Attribution, AnIdWithoutARowIsLoggedAndSkipped) {
    AttributionEventManager::TrackAttributionEvent(AttributionEventType::payment, {{"x", "1"}});
    EXPECT_TRUE(sdk_.tracked.empty());
    EXPECT_TRUE(log_.Contains("未包含此事件 700043"));
}

TEST_F(Attribution, ThePushComponentIsAddedOnce) {
    eng::GameObject* obj = eng::GameObject::Create("Holder");
    AttributionEventManager::InstallLink();  // no effect while the test's recorder is in place
    ASSERT_EQ(&CoreServices::Attribution(), static_cast<IAttributionLink*>(&attribution_));
    CoreServices::Install(static_cast<IAttributionLink*>(nullptr));
    AttributionEventManager::InstallLink();
    CoreServices::Attribution().AddPushMessaging(*obj);
    CoreServices::Attribution().AddPushMessaging(*obj);
    int count = 0;
    // The components are counted because GetComponent would not tell one from two.
    for (const auto& c : obj->components())
        if (dynamic_cast<PushMessaging*>(c.get())) ++count;
    EXPECT_EQ(count, 1);
    CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::RollDice, {{"id", "roll"}});
    ASSERT_EQ(sdk_.tracked.size(), 1u);
    EXPECT_EQ(sdk_.tracked[0].first, "tok_first");
}

// Booted without a recorder, the core's callers reach this module: the game
// manager carries the push component, and the SDK's start-up object reports
// one app open with no parameters.
TEST_F(AdsFixture, TheBootedGameReportsThroughThisModule) {
    TrackRecorder sdk;
    // The recorder goes in and the link comes out before the boot, because the app open is
    // reported during it.
    eng::sdk::Install(&sdk);
    CoreServices::Install(static_cast<IAttributionLink*>(nullptr));
    BootWith(nullptr);
    // The recorder is a local, so it is taken out before an assertion below can end the test
    // early. Its recorded calls stay readable.
    eng::sdk::Install(static_cast<eng::sdk::Attribution*>(nullptr));
    EXPECT_NE(Find("GameMananger")->GetComponent<PushMessaging>(), nullptr);
    std::string openToken;
    for (const auto& row : Data::GetEventDatas())
        if (row.EventName == AttributionEventType::open) openToken = row.ToKen;
    ASSERT_FALSE(openToken.empty());
    // The boot may report other events too, so only calls with the open token are counted.
    const auto opens = std::count_if(sdk.tracked.begin(), sdk.tracked.end(),
                                     [&](const auto& t) { return t.first == openToken; });
    EXPECT_EQ(opens, 1);
    for (const auto& t : sdk.tracked) {
        if (t.first == openToken) {
            EXPECT_TRUE(t.second.empty());
        }
    }
}

}  // namespace
}  // namespace ads
