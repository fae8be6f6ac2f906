/*
 * Checks what the client sends about the device before, after and without an advertising id, and
 * when it reports a deep link. Identity boots with an id source that stays silent until the test
 * calls its stored answer, so a test picks the moment the id arrives. RefusedDeepLink boots
 * normally but with a deep-link server that answers 500.
 */
#include "tests/game/server/ServerFixture.h"

namespace server {
namespace {

class Identity : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // Installed before boot, when the client asks for the id. BootWith gets false because
        // waiting for an id that is held back would time out.
        eng::sdk::Install(&identity_);
        BootWith({}, false);
        ASSERT_TRUE(identity_.answer) << "the client never asked for the advertising id";
    }
    // The SDK keeps a pointer to this member; the base TearDown uninstalls it before the fixture
    // is destroyed.
    HeldIdentity identity_;
};

// Rank requests go out at once; until the platform names an id their body says null.
TEST_F(Identity, RankBodiesCarryANullDeviceIdUntilTheAdvertisingIdComes) {
    client().ModeifiScore();
    ASSERT_TRUE(Await(*rank_, "POST /rank_server/api/update_score/"));
    EXPECT_NE(rank_->requests()[0].find(R"("device_id":null)"), std::string::npos) << rank_->requests()[0];
    identity_.answer(kAdid, true, "");
    client().ModeifiScore();
    ASSERT_TRUE(Await(*rank_, "POST /rank_server/api/update_score/", 2));
    EXPECT_NE(rank_->requests()[1].find(std::string(R"("device_id":")") + kAdid + "\""), std::string::npos);
    EXPECT_TRUE(log_.Contains("advertisingId (received) True "));
    EXPECT_FALSE(log_.Contains(kAdid)) << "the advertising id reached the log";
}

TEST_F(Identity, AnEmptyIdIsSentAsNull) {
    identity_.answer("", false, "no id");
    int called = 0;
    client().GetRankData([&] { ++called; });
    ASSERT_TRUE(Await(*rank_, "POST /rank_server/api/get_rank/"));
    EXPECT_NE(rank_->requests()[0].find(R"("device_id":null)"), std::string::npos) << rank_->requests()[0];
    EXPECT_EQ(called, 1) << "the board's reply is used";
    EXPECT_NE(LastTip(), MyGame::GetStrLanguage(STR::Tip_NetTimeOut));
    client().LogMissionEvent("e");
    ASSERT_TRUE(Await(*event_, "POST /event/ "));
    EXPECT_NE(Sent(*event_, "POST /event/ ")[0].find(R"("adid":null)"), std::string::npos);
}

TEST_F(Identity, BeforeTheIdThePushAddressEndsInItsAmpersand) {
    client().Promote();
    // The id would follow the last ampersand. The space after it ends the address, so this prefix
    // matches only when nothing was added.
    const std::string line =
        "Post /pushserver/onelink_click?media_source=VZ_NEW&app_name=Ember_Watch_Legion& ";
    ASSERT_TRUE(Await(*push_, line));
    EXPECT_EQ(Sent(*push_, line).size(), 1u);
}

// Until a report is accepted every link is sent; after that only a new one.
TEST_F(Identity, DeepLinksAreReportedUntilAccepted) {
    struct Step {
        const char* link;
        bool sent;
    };
    const Step steps[] = {
        {"a://1", true}, {"a://1", false}, {"a://2", true}, {"a://2", false}, {"a://1", true}};
    size_t expected = 0;
    for (const Step& s : steps) {
        client().SendDeepLink(s.link);
        if (s.sent) ++expected;
        ASSERT_TRUE(StepUntil([&] { return deeplink_->requests().size() >= expected && Idle(); })) << s.link;
        // For a link that is not sent the wait above is met at once, so this gives a stray request
        // time to appear.
        StepSeconds(0.1);
        EXPECT_EQ(deeplink_->requests().size(), expected) << s.link;
        EXPECT_EQ(save().DeepLinkValue, s.link);
    }
}

class RefusedDeepLink : public ServerFixture {};

TEST_F(RefusedDeepLink, ARefusedReportIsSentAgainEachTime) {
    Replies r;
    r.deeplink = HttpReply(500, "");
    BootWith(r);
    // Each report must end before the next call, so that the client already knows of the refusal.
    for (size_t n = 1; n <= 3; ++n) {
        client().SendDeepLink("a://1");
        ASSERT_TRUE(StepUntil([&] { return deeplink_->requests().size() >= n && Idle(); }));
    }
    StepSeconds(0.2);
    EXPECT_EQ(deeplink_->requests().size(), 3u);
    EXPECT_FALSE(save().IsGetDeepLink);
}

}  // namespace
}  // namespace server
