#include <chrono>
#include <memory>
#include <thread>

#include "engine/platform/DesktopDeepLink.h"
#include "engine/platform/Http.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/RawServer.h"

namespace flow {
namespace {

using eng::test::HttpReply;
using eng::test::RawServer;

std::string HostOf(const RawServer& s) {
    return "127.0.0.1:" + std::to_string(s.port());
}

// The A/B fetches among a server's requests (the advertising layer and the
// server client ask the same event server for other things at boot).
std::vector<std::string> ABFetches(const RawServer& s) {
    std::vector<std::string> out;
    for (const std::string& r : s.requests())
        if (r.find("DO_Rerede") != std::string::npos) out.push_back(r);
    return out;
}

class Remote : public FlowFixture {
protected:
    eng::Http& http() { return world().GetService<eng::Http>(); }
    // Boots with the event server at host and the save in group ab; returns once the first fetch has ended.
    void BootFetching(const std::string& host, const std::string& ab, const RawServer* first) {
        eng::Settings::Set("server.event", "http://" + host);
        SeedSave([&](PlayerInfo& p) {
            p.AB = ab;
            p.WaveStartInner = 0;
            p.wave = 3;  // no deep-link poll in these runs
        });
        Boot(false);
        Step();  // the manager's first frame sends the request
        ASSERT_GT(http().pendingCount(), 0);
        ASSERT_TRUE(StepUntil([&] {
            return (!first || !first->requests().empty()) && http().pendingCount() == 0;
        })) << "the first configure request never ended";
    }
};

TEST_F(Remote, TheConfigureRequestIsExactlyOnePostWithTheAppName) {
    const std::string reply = R"({"configure":{"A":"6","B":"9"},"other":1})";
    RawServer server(RawServer::Mode::Reply, HttpReply(200, reply));
    BootFetching(HostOf(server), "B", &server);
    ASSERT_EQ(ABFetches(server).size(), 1u);
    const std::string body = R"({"app_name":"DO_Rerede"})";
    EXPECT_EQ(ABFetches(server)[0], "Post /event/game_configure/ HTTP/1.1\r\nHost: " + HostOf(server) +
                                        "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                                        body);
    EXPECT_EQ(save().WaveStartInner, 9);
    EXPECT_TRUE(log_.Contains("!!!!!!!!!!!!!" + reply));
    EXPECT_EQ(log_.Count("!!!!!!!!!!!!!" + reply), 1);  // once, and not as an error
    for (const auto& e : log_.entries())
        if (e.text.find(reply) != std::string::npos) {
            EXPECT_EQ(e.level, eng::LogLevel::Info) << e.text;
        }
    StepSeconds(2);
    EXPECT_EQ(ABFetches(server).size(), 1u);  // fetched once
}

struct FetchCase {
    const char* what;
    std::string reply;  // "" = nothing listens
    std::string ab;
    bool retried;
    int value;  // WaveStartInner after the first reply
    friend void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.what; }
};

class ABFetch : public Remote, public ::testing::WithParamInterface<FetchCase> {};

// The first reply comes from one server; a retry, if any, reaches a second one
// that answers A "7" and B "8".
TEST_P(ABFetch, RetriesAfterOneSecondOnlyWhenTheReplyAsksForIt) {
    const FetchCase& c = GetParam();
    std::string firstHost;
    std::unique_ptr<RawServer> first;
    if (c.reply.empty()) {
        firstHost = HostOf(RawServer(RawServer::Mode::Reply));  // a port nobody listens on any more
    } else {
        first = std::make_unique<RawServer>(RawServer::Mode::Reply, c.reply);
        firstHost = HostOf(*first);
    }
    RawServer second(RawServer::Mode::Reply, HttpReply(200, R"({"configure":{"A":"7","B":"8"}})"));
    BootFetching(firstHost, c.ab, first.get());
    EXPECT_EQ(save().WaveStartInner, c.value);
    eng::Settings::Set("server.event", "http://" + HostOf(second));
    StepSeconds(0.9);
    EXPECT_EQ(second.connections(), 0) << "asked again before a second had passed";
    if (c.retried) {
        ASSERT_TRUE(StepUntil([&] { return !second.requests().empty() && http().pendingCount() == 0; }));
        EXPECT_EQ(save().WaveStartInner, c.ab == "A" ? 7 : 8);
        StepSeconds(2);
        EXPECT_EQ(second.connections(), 1);
    } else {
        StepSeconds(1.5);
        EXPECT_EQ(second.connections(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ABFetch,
    ::testing::Values(
        FetchCase{.what = "group A takes A",
                  .reply = HttpReply(200, R"({"configure":{"A":"6","B":"9"}})"),
                  .ab = "A",
                  .retried = false,
                  .value = 6},
        FetchCase{.what = "any other group takes B",
                  .reply = HttpReply(200, R"({"configure":{"A":"6","B":"9"}})"),
                  .ab = "a",
                  .retried = false,
                  .value = 9},
        FetchCase{.what = "only the chosen value must read",
                  .reply = HttpReply(200, R"({"configure":{"A":"x","B":"9"}})"),
                  .ab = "B",
                  .retried = false,
                  .value = 9},
        FetchCase{
            .what = "server error", .reply = HttpReply(500, "oops"), .ab = "A", .retried = true, .value = 0},
        FetchCase{.what = "nobody answers", .reply = "", .ab = "A", .retried = true, .value = 0},
        // The status line says 200, but the body stops short of its length: not data.
        FetchCase{
            .what = "cut short",
            .reply =
                "HTTP/1.1 200 OK\r\nContent-Length: 200\r\n\r\n{\"configure\":{\"A\":\"6\",\"B\":\"9\"}}",
            .ab = "A",
            .retried = true,
            .value = 0},
        FetchCase{.what = "an empty value",
                  .reply = HttpReply(200, R"({"configure":{"A":"","B":"5"}})"),
                  .ab = "B",
                  .retried = true,
                  .value = 0},
        FetchCase{
            .what = "a null reply", .reply = HttpReply(200, "null"), .ab = "A", .retried = true, .value = 0},
        FetchCase{
            .what = "not JSON", .reply = HttpReply(200, "<html>"), .ab = "A", .retried = false, .value = 0},
        FetchCase{.what = "no configure",
                  .reply = HttpReply(200, R"({"config":{"A":"6","B":"9"}})"),
                  .ab = "A",
                  .retried = false,
                  .value = 0},
        FetchCase{.what = "not a whole number",
                  .reply = HttpReply(200, R"({"configure":{"A":"6.5","B":"9"}})"),
                  .ab = "A",
                  .retried = false,
                  .value = 0}),
    eng::test::NameCase());

TEST_F(Remote, AReplyThatDoesNotReadIsLoggedOnceAndDropped) {
    RawServer server(RawServer::Mode::Reply, HttpReply(200, R"({"configure":{"A":"six","B":"9"}})"));
    BootFetching(HostOf(server), "A", &server);
    EXPECT_EQ(log_.Count("the value 'six' is not a whole number"), 1);
    EXPECT_TRUE(log_.Contains("配置：调用the value 'six' is not a whole number"));
    EXPECT_EQ(save().WaveStartInner, 0);
}

// A server's text goes into the log as one line: its line breaks cannot start
// a second, forged entry, and a flood is cut short.
TEST_F(Remote, AReplyWithLineBreaksIsLoggedAsOneEscapedLine) {
    const std::string reply = "{\"configure\":null}\n[error] forged entry\r\n" + std::string(5000, 'x');
    RawServer server(RawServer::Mode::Reply, HttpReply(200, reply));
    BootFetching(HostOf(server), "A", &server);
    int lines = 0;
    // The A/B fetch and the server client each ask the event server and log their own reply.
    for (const auto& e : log_.entries()) {
        if (e.text.find("forged entry") == std::string::npos) continue;
        lines += e.text.rfind("!!!!!!!!!!!!!", 0) == 0 ? 1 : 0;
        EXPECT_EQ(e.text.find('\n'), std::string::npos);
        EXPECT_EQ(e.text.find('\r'), std::string::npos);
        EXPECT_NE(e.text.find("\\n[error] forged entry\\r\\n"), std::string::npos) << e.text;
        EXPECT_LT(e.text.size(), 400u);
        EXPECT_NE(e.text.find("more bytes"), std::string::npos);
        EXPECT_NE(e.level, eng::LogLevel::Error);
    }
    EXPECT_EQ(lines, 1);
}

// A reply over the size cap is not read, even though it began with status 200.
TEST_F(Remote, AReplyOverTheSizeCapIsNotData) {
    RawServer server(RawServer::Mode::Reply, HttpReply(200, R"({"configure":{"A":"6","B":"9"},"pad":")" +
                                                                std::string(200, 'p') + "\"}"));
    eng::Settings::Set("server.event", "http://" + HostOf(server));
    SeedSave([&](PlayerInfo& p) {
        p.AB = "A";
        p.WaveStartInner = 0;
        p.wave = 3;
    });
    Boot(false);
    http().SetMaxResponseBytes(64);
    Step();
    ASSERT_TRUE(StepUntil([&] { return !server.requests().empty() && http().pendingCount() == 0; }));
    EXPECT_EQ(save().WaveStartInner, 0);
    EXPECT_TRUE(log_.Contains("too large"));
}

// While the server fails, the fetch asks again after 1, 2, 4 and 8 seconds.
TEST_F(Remote, RetriesBackOff) {
    RawServer server(RawServer::Mode::Reply, HttpReply(503, "busy"));
    BootFetching(HostOf(server), "A", &server);
    for (double pause : {1.0, 2.0, 4.0, 8.0}) {
        SCOPED_TRACE(pause);
        const size_t seen = ABFetches(server).size();
        StepSeconds(pause - 0.2);
        EXPECT_EQ(ABFetches(server).size(), seen) << "asked again too soon";
        ASSERT_TRUE(StepUntil([&] { return ABFetches(server).size() > seen && http().pendingCount() == 0; }));
    }
    EXPECT_EQ(save().WaveStartInner, 0);
}

// A deep-link plugin answer as the command line sets it (--set deeplink=...).
class DeepLink : public Remote {
protected:
    void SetUp() override {
        Remote::SetUp();
        CoreServices::Install(&attribution_);
        eng::Settings::Set("server.event", "http://127.0.0.1:9");  // the fetch fails fast and quietly
    }
    int Polls() { return world().GetService<eng::DesktopDeepLink>().answers(); }
    AttributionRecorder attribution_;
};

TEST_F(DeepLink, ALinkFromTheCommandLineArrivesAsReceiveURIAndIsReportedOnce) {
    ASSERT_TRUE(eng::Settings::Load("", {"deeplink=emberwatch://promo?id=7&src=mail"}));
    Boot(false);
    StepSeconds(1.9);
    EXPECT_EQ(Polls(), 0);
    StepSeconds(0.3);
    EXPECT_EQ(Polls(), 1);
    ASSERT_EQ(attribution_.events.size(), 1u);
    EXPECT_EQ(attribution_.events[0].id, AttributionEventType::deeplink);
    EXPECT_EQ(attribution_.events[0].pairs,
              (IAttributionLink::Pairs{{"link", "emberwatch://promo?id=7&src=mail"}}));
    StepSeconds(15);
    EXPECT_EQ(Polls(), 1);
    EXPECT_EQ(gm()._GetDeepLinkCount, 1);
    EXPECT_TRUE(save().DeepLinkValue.empty());  // the link is not stored
}

TEST_F(DeepLink, SixEmptyAnswersEndThePoll) {
    Boot(false);
    StepSeconds(30);
    EXPECT_EQ(Polls(), 6);
    EXPECT_EQ(gm()._GetDeepLinkCount, 6);
    EXPECT_TRUE(attribution_.events.empty());
}

TEST_F(DeepLink, TheManagerTakesTheMessageByItsObjectName) {
    SeedSave([](PlayerInfo& p) { p.wave = 4; });
    Boot(false);
    eng::GameObject* manager = Find("GameMananger");
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->SendMessage("ReceiveURI", "emberwatch://x"));
    ASSERT_EQ(attribution_.events.size(), 1u);
    EXPECT_EQ(attribution_.events[0].pairs[0].second, "emberwatch://x");
    // An empty answer starts another poll while fewer than six were made.
    EXPECT_TRUE(manager->SendMessage("ReceiveURI", ""));
    StepSeconds(2.2);
    EXPECT_EQ(gm()._GetDeepLinkCount, 1);
    EXPECT_EQ(Polls(), 1);
}

struct VibrationRecorder : eng::sdk::Vibration {
    std::vector<std::vector<std::int64_t>> patterns;
    std::vector<int> repeats;
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override {
        patterns.push_back(pattern);
        repeats.push_back(repeat);
    }
};

TEST_F(Remote, VibrationOnlyWhenTheSettingIsOn) {
    VibrationRecorder vibrator;
    eng::sdk::Install(&vibrator);
    eng::Settings::Set("reachable", "false");
    Boot(false);
    save().ShakeOpen = false;
    gm().Vibrate(100);
    EXPECT_TRUE(vibrator.patterns.empty());
    save().ShakeOpen = true;
    gm().Vibrate(100);
    gm().Vibrate(20);
    EXPECT_EQ(vibrator.patterns, (std::vector<std::vector<std::int64_t>>{{0, 100, 0, 0}, {0, 20, 0, 0}}));
    EXPECT_EQ(vibrator.repeats, (std::vector<int>{-1, -1}));
}

}  // namespace
}  // namespace flow
