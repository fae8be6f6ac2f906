/*
 * Checks the requests the game's network client puts on the wire, and what it leaves in the save,
 * the prefs and the game manager afterwards. BootWith comes first in each test, since the client,
 * the save and the recording servers are used right after it. A test then calls the client, waits
 * with Await for the request line to reach one of four servers (event, rank, push, deep link), and
 * compares the recorded text with one built by Wire from line, headers and body. Tests that expect
 * silence let time run and look at the recorded requests instead.
 */
#include "tests/game/server/ServerFixture.h"

namespace server {
namespace {

class Exchanges : public ServerFixture {};

TEST_F(Exchanges, TheConfigureRequestIsSentAtCreationAndStoresTheWave) {
    BootWith();
    // There is no Await here, so the request must already be recorded when BootWith returns. The
    // match is exact, including the mixed-case "Post", which differs from the "POST" of the event
    // uploads.
    const auto sent = Sent(*event_, "Post /event/game_configure/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Wire("Post /event/game_configure/", *event_, "", R"({"app_name":"自己项目名称"})"));
    EXPECT_EQ(save()._CrossPromoteOpenWave, 7);
}

TEST_F(Exchanges, AFreeFormEventCarriesTheClientsFieldsAndResetsTheValue) {
    BootWith();
    client().EventValue = 5;
    client()._logType = "shop";
    client().LogMissionEvent("关卡3");
    client().AB("ad \"x\"");
    // Waits for both events, which makes sent[0] and sent[1] below valid. The space after the path
    // keeps longer paths under /event/ from matching.
    ASSERT_TRUE(Await(*event_, "POST /event/ ", 2));
    const auto sent = Sent(*event_, "POST /event/ ");
    // Starts with the quote that closes the event name, so the name can be put in front of it,
    // already escaped.
    const std::string tail =
        R"(","uid":"dev-1","uid_field":"adid","app_name":"Zoz IR","phone_platform":"android",)";
    const std::string ids = R"(,"version":"1.2.3","created":)" + Created() + R"(,"adid":")" + kAdid +
                            R"(","idfa":null,"imei":null,"ad_platform":null,"android_id":null,)";
    EXPECT_EQ(sent[0], Wire("POST /event/", *event_, kJson,
                            R"({"event":{"name":"关卡3)" + tail + R"("value":5,"income":0)" + ids +
                                R"("type":"shop"}})"));
    // The second event sends 0 and no type: both were reset by the first.
    EXPECT_EQ(sent[1], Wire("POST /event/", *event_, kJson,
                            R"({"event":{"name":"ad \"x\")" + tail + R"("value":0,"income":0)" + ids +
                                R"("type":null}})"));
    EXPECT_EQ(client()._logType, "");
    EXPECT_TRUE(log_.Contains("Status Code: 200"));
}

TEST_F(Exchanges, AStageRecordSendsTheWholeSecondsOfTheBattle) {
    BootWith();
    gm().LastEnterTime = eng::Time::realtimeSinceStartup();
    // The battle length comes from the real-time clock and is cut, not rounded: 90.9 seconds are
    // sent as 90.
    realClock_.now += 90.9;
    wallClock_.now -= 3600;  // the clock set back an hour during the battle changes nothing
    client().LogMissionPassEvent("关卡2", 3);
    client().LogMissionPassEvent("关卡2", 0);  // a value is used once
    ASSERT_TRUE(Await(*event_, "POST /event/ ", 2));
    const auto sent = Sent(*event_, "POST /event/ ");
    // Both records expect a time of 90 and differ in the result alone, so sending the first must
    // not lose the battle's start time.
    auto body = [&](int result) {
        return R"({"stage":{"sid":"关卡2","uid":"dev-1","app_name":"Zoz IR","uid_field":"adid","created":)" +
               Created() + R"(,"phone_platform":"android","stage_version":"1.2.3","time":90,"result":)" +
               std::to_string(result) + R"(,"custom":{}}})";
    };
    EXPECT_EQ(sent[0], Wire("POST /event/", *event_, kJson, body(3)));
    EXPECT_EQ(sent[1], Wire("POST /event/", *event_, kJson, body(0)));
    EXPECT_EQ(client().EventValue, 0);
    EXPECT_EQ(client().levelTime, 0);
}

// The player's own name goes through the JSON writer: quotes, backslashes and
// line breaks cannot change the body's shape.
TEST_F(Exchanges, RankUploadsCarryTheProfileEscaped) {
    BootWith();
    // The name holds a real line break and a tail shaped like a second score field. In the body
    // the break becomes a backslash and an n, and the score stays 1234.
    save().RankData.name = "Ann \"the\" \\ 火\n\",\"score\":\"999";
    save().RankData.state = "_0003_4";
    client().ModeifiScore();
    client().ModificationData();
    // Only the profile upload is awaited; the score upload must have arrived by then too, or its
    // size check fails.
    ASSERT_TRUE(Await(*rank_, "POST /rank_server/api/update_user_info/"));
    const std::string body =
        std::string(R"({"app":"Zoz IR","device_id":")") + kAdid +
        R"(","rank_name":"战斗力","score":"1234","name":"Ann \"the\" \\ 火\n\",\"score\":\"999",)"
        R"("avatar":"_0003_4","country":"_0003_4"})";
    const auto score = Sent(*rank_, "POST /rank_server/api/update_score/");
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0], Wire("POST /rank_server/api/update_score/", *rank_, kJson, body));
    const auto profile = Sent(*rank_, "POST /rank_server/api/update_user_info/");
    ASSERT_EQ(profile.size(), 1u);
    EXPECT_EQ(profile[0], Wire("POST /rank_server/api/update_user_info/", *rank_, kJson, body));
}

TEST_F(Exchanges, TheBoardReplyIsKeptAndTheCallerCalledBack) {
    Replies r;
    r.rank = HttpReply(
        200, R"({"user_rank_data":{"device_id":"d","avatar":"_0000_1","name":"Ann","score":"1234",)"
             R"("rank":"7"},"rank_data":[{"device_id":"a","avatar":"_0001_1","name":"Bo","score":"9000"},)"
             R"({"device_id":"b","avatar":"_0002_1","name":"Cy","score":"8000"}]})");
    BootWith(r);
    int called = 0;
    client().GetRankData([&] { ++called; });
    // The callback count is checked straight after this, so the reply must have been handled by
    // the time Await returns.
    ASSERT_TRUE(Await(*rank_, "POST /rank_server/api/get_rank/"));
    const std::string body =
        std::string(R"({"app":"Zoz IR","device_id":")") + kAdid +
        R"(","rank_name":"战斗力","score":"1234","name":"Ann","avatar":"_0000_1","country":"_0000_1"})";
    EXPECT_EQ(Sent(*rank_, "POST /rank_server/api/get_rank/")[0],
              Wire("POST /rank_server/api/get_rank/", *rank_, kJson, body));
    EXPECT_EQ(called, 1);
    ASSERT_TRUE(gm().rankData.has_value());
    EXPECT_EQ(gm().rankData->user_rank_data.rank, "7");
    ASSERT_EQ(gm().rankData->rank_data.size(), 2u);
    EXPECT_EQ(gm().rankData->rank_data[1].name, "Cy");
}

TEST_F(Exchanges, TheQueryFormUploadEncodesItsValues) {
    BootWith();
    client().LongPassPlayerData();
    // Query values are percent-encoded as UTF-8 bytes: a space becomes %20 and each of the three
    // Chinese characters becomes three escapes. The JSON body carries the same values unencoded.
    const std::string line = std::string("POST /rank_server/api/update_score/?app=Zoz%20IR&device_id=") +
                             kAdid + "&rank_name=%E6%88%98%E6%96%97%E5%8A%9B&score=1234";
    ASSERT_TRUE(Await(*rank_, line));
    const std::string body =
        std::string(R"({"app":"Zoz IR","device_id":")") + kAdid +
        R"(","rank_name":"战斗力","score":"1234","name":"Ann","avatar":"_0000_1","country":"_0000_1"})";
    EXPECT_EQ(Sent(*rank_, line)[0], Wire(line, *rank_, kJson, body));
    EXPECT_EQ(eng::Prefs::Get("Rank"), 1);
}

TEST_F(Exchanges, TheQueryFormUploadNeedsTheNetwork) {
    BootWith();
    // Set after the boot, so it affects just the upload. The empty list below also requires that
    // the boot itself sends nothing to the rank server.
    eng::Settings::Set("reachable", "false");
    client().LongPassPlayerData();
    StepSeconds(0.5);
    EXPECT_TRUE(rank_->requests().empty());
}

TEST_F(Exchanges, ThePushClickEndsWithTheAdvertisingId) {
    BootWith();
    client().Promote();
    // The advertising id follows the last & bare, with no key or equals sign.
    const std::string line =
        std::string("Post /pushserver/onelink_click?media_source=VZ_NEW&app_name=Ember_Watch_Legion&") +
        kAdid;
    ASSERT_TRUE(Await(*push_, line));
    EXPECT_EQ(Sent(*push_, line)[0], Wire(line, *push_, "", ""));
    EXPECT_TRUE(log_.Contains("上传完成"));
}

TEST_F(Exchanges, TheDeepLinkReportIsAForm) {
    BootWith();
    client().SendDeepLink("https://x.example/a b?c=1&d=火");
    ASSERT_TRUE(Await(*deeplink_, "POST /event/adtracker/facebook/deeplink/"));
    // Form encoding writes a space as +, unlike the %20 of the query upload. The link's own & and
    // = become %26 and %3D, so they cannot split the ad field, while the save keeps the link
    // unencoded.
    const std::string body =
        "app_name=Zoz+IR&uid=dev-1&uid_field=adid&phone_platform=android&ad=https%3A%2F%2Fx.example%2Fa+b%"
        "3Fc%3D1%26d%3D%E7%81%AB";
    EXPECT_EQ(deeplink_->requests()[0], Wire("POST /event/adtracker/facebook/deeplink/", *deeplink_,
                                             "Content-Type: application/x-www-form-urlencoded\r\n", body));
    EXPECT_TRUE(save().IsGetDeepLink);
    EXPECT_EQ(save().DeepLinkValue, "https://x.example/a b?c=1&d=火");
}

TEST_F(Exchanges, TheTelemetryHookSendsNothing) {
    BootWith();
    // The boot has already sent its configure request here, so the count is compared with this
    // one, not with zero.
    const size_t before = event_->requests().size();
    client().LogStringEvent("转盘入口", "");
    StepSeconds(0.5);
    EXPECT_EQ(event_->requests().size(), before);
}

}  // namespace
}  // namespace server
