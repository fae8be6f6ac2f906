/*
 * Runs the game's server client against stalled, dropped and unusable replies and checks that its
 * state survives. Faults breaks the event and rank servers before the game boots, so the configure
 * request sent while booting already meets the fault. Configure varies just the event reply and
 * meets it twice, at boot and in a second request with a callback. Outcomes are read from the save
 * and the recorded requests, in Faults also from the log and the tip.
 */
#include "tests/game/server/ServerFixture.h"
#include "tests/support/CaseName.h"

namespace server {
namespace {

struct FaultCase {
    const char* what;
    RawServer::Mode mode;
    std::string reply;
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.what; }
};

class Faults : public ServerFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        Replies r;
        r.mode = GetParam().mode;
        r.event = r.rank = GetParam().reply;
        http().SetTimeoutSeconds(0.5);  // a stalled server is given up on by the web layer
        // BootWith waits until the client is idle, so the timeout must be set before it: a stalled
        // configure request ends only when it is given up.
        BootWith(r);
    }
};

// Each exchange with a faulty server: logged, asked once, the game unchanged.
TEST_P(Faults, NothingIsRetriedAndNothingChanges) {
    EXPECT_EQ(save()._CrossPromoteOpenWave, 12) << "a failed configure changed the saved wave";
    // A board is planted so that a reply taken by mistake would show as a changed rank.
    ClassEnum::RankData earlier;
    earlier.user_rank_data.rank = "3";
    gm().rankData = earlier;
    int called = 0;
    const int gold = save().gold;
    client().GetRankData([&] { ++called; });
    client().ModeifiScore();
    client().LogMissionPassEvent("关卡1", 3);
    client().LogMissionEvent("x");
    gm().AddGold(10, 0);  // the game goes on while the servers keep it waiting
    EXPECT_EQ(save().gold, gold + 10);
    ASSERT_TRUE(StepUntil([&] {
        return rank_->requests().size() >= 2 && Sent(*event_, "POST /event/ ").size() >= 2 && Idle();
    }));
    // Two more seconds give a retry time to show up in the counts below.
    StepSeconds(2);
    EXPECT_EQ(Sent(*event_, "Post /event/game_configure/").size(), 1u);
    // The space after /event/ ends the path, so the game_configure request is not counted with the
    // two logged events.
    EXPECT_EQ(Sent(*event_, "POST /event/ ").size(), 2u);
    EXPECT_EQ(Sent(*rank_, "POST /rank_server/api/get_rank/").size(), 1u);
    EXPECT_EQ(Sent(*rank_, "POST /rank_server/api/update_score/").size(), 1u);
    EXPECT_EQ(called, 0);
    ASSERT_TRUE(gm().rankData.has_value());
    EXPECT_EQ(gm().rankData->user_rank_data.rank, "3") << "a failed board replaced the one the game had";
    EXPECT_EQ(save()._CrossPromoteOpenWave, 12);
    EXPECT_TRUE(log_.Contains("LogServerManager: "));
}

// The 500, 302 and 201 replies carry a well-formed configure body, so only their status can keep
// it out: were it read, the wave would become 3 or 77 instead of staying 12.
INSTANTIATE_TEST_SUITE_P(
    Modes, Faults,
    ::testing::Values(
        FaultCase{"stall", RawServer::Mode::Stall, ""}, FaultCase{"drop", RawServer::Mode::Drop, ""},
        FaultCase{"error500", RawServer::Mode::Reply, HttpReply(500, R"({"configure":{"CrossPromote":3}})")},
        FaultCase{"garbage", RawServer::Mode::Reply, HttpReply(200, "\x01<html>{{{")},
        FaultCase{"redirect", RawServer::Mode::Reply, HttpReply(302, R"({"configure":{"CrossPromote":77}})")},
        FaultCase{"created", RawServer::Mode::Reply, HttpReply(201, R"({"configure":{"CrossPromote":77}})")}),
    eng::test::NameCase());

// Only a failed request (not an unreadable reply) tells the player.
TEST_P(Faults, AFailedBoardShowsTheTimeOutTip) {
    client().GetRankData({});
    ASSERT_TRUE(StepUntil([&] { return !rank_->requests().empty() && Idle(); }));
    const std::string tip = MyGame::GetStrLanguage(STR::Tip_NetTimeOut);
    // Only the garbage case has status 200; 500, 302 and 201 count as failed requests, as stall
    // and drop do.
    if (GetParam().mode == RawServer::Mode::Reply && GetParam().reply.find(" 200 ") != std::string::npos) {
        EXPECT_NE(LastTip(), tip);
        EXPECT_TRUE(log_.Contains("the board reply is not JSON"));
    } else {
        EXPECT_EQ(LastTip(), tip);
    }
}

struct ConfigureCase {
    const char* what;
    std::string reply;
    int wave;           // _CrossPromoteOpenWave afterwards (12 before)
    int callbackValue;  // -1: the callback does not run
    friend void PrintTo(const ConfigureCase& c, std::ostream* os) { *os << c.what; }
};
class Configure : public ServerFixture, public ::testing::WithParamInterface<ConfigureCase> {};

TEST_P(Configure, TheReplyDecidesTheWaveAndTheCallback) {
    const ConfigureCase& c = GetParam();
    Replies r;
    r.event = c.reply;
    BootWith(r);
    EXPECT_EQ(save()._CrossPromoteOpenWave, c.wave);
    // Boot has already applied the reply, leaving 7 in the first case. With 12 put back, the
    // second request has to set the wave by itself.
    save()._CrossPromoteOpenWave = 12;
    // -1 means the callback did not run; 0 means it ran on a parsed reply without a usable number.
    int got = -1;
    client().OnClickStartDownload([&](const T_LoadData& d) { got = d.configure.CrossPromote; }, "unused");
    ASSERT_TRUE(Await(*event_, "Post /event/game_configure/", 2));
    EXPECT_EQ(got, c.callbackValue);
    EXPECT_EQ(save()._CrossPromoteOpenWave, c.wave);
}

// The string "7" is not taken as a number: the wave stays 12 and the callback gets 0, as when
// configure is missing.
INSTANTIATE_TEST_SUITE_P(
    Replies, Configure,
    ::testing::Values(
        ConfigureCase{.what = "a wave",
                      .reply = HttpReply(200, R"({"configure":{"CrossPromote":7,"A":"6"},"x":1})"),
                      .wave = 7,
                      .callbackValue = 7},
        ConfigureCase{.what = "no configure keeps the saved wave",
                      .reply = HttpReply(200, R"({"other":1})"),
                      .wave = 12,
                      .callbackValue = 0},
        ConfigureCase{.what = "a wave that is no number",
                      .reply = HttpReply(200, R"({"configure":{"CrossPromote":"7"}})"),
                      .wave = 12,
                      .callbackValue = 0},
        ConfigureCase{.what = "not JSON", .reply = HttpReply(200, "nope"), .wave = 12, .callbackValue = -1},
        ConfigureCase{.what = "server error",
                      .reply = HttpReply(500, R"({"configure":{"CrossPromote":7}})"),
                      .wave = 12,
                      .callbackValue = -1},
        ConfigureCase{.what = "a redirect",
                      .reply = HttpReply(302, R"({"configure":{"CrossPromote":77}})"),
                      .wave = 12,
                      .callbackValue = -1}),
    eng::test::NameCase());

}  // namespace
}  // namespace server
