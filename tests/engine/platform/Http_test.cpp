/*
 * Drives the HTTP client against small servers on the local machine and checks what goes out and
 * how each outcome comes back. A valid request only moves while frames are stepped, so a typical
 * test creates one through the Http service, pumps frames with RunUntilDone and then reads its
 * status, text and error. RawServer plays canned replies or faults and keeps the raw request text,
 * while httplib stands in as a full server on its own thread. Fetcher covers the routine side: a
 * coroutine waiting on a request must resume on failure as well as on success.
 */
#include "engine/platform/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/core/Behaviour.h"
#include "tests/engine/platform/PlatformFixture.h"
#include "tests/support/RawServer.h"

namespace eng::test {
namespace {

// Waits on a request the way game code does: from a routine.
class Fetcher : public Behaviour {
public:
    std::shared_ptr<WebRequest> request;
    bool resumed = false;
    // Starts at -1, which is no HTTP status, so a later 200 can only have been written by the
    // resumed routine.
    long status = -1;
    std::string error;
    // Takes the pointer by value so that the coroutine's own copy keeps the request alive while it
    // is suspended. The results are copied into the fields above because the test looks at them
    // from outside the routine.
    Routine Wait(std::shared_ptr<WebRequest> r) {
        co_await UntilDone(r);
        resumed = true;
        status = r->status();
        error = r->error();
    }
};

class HttpTest : public PlatformFixture {
protected:
    Http& http() { return world().GetService<Http>(); }
    // Frames with short real sleeps until the request is done; bounded.
    bool RunUntilDone(const std::shared_ptr<WebRequest>& r, double seconds = 5) {
        // A real clock, not game time, sets the limit, because the servers answer in real time
        // however many frames pass.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!r->isDone() && std::chrono::steady_clock::now() < deadline) {
            Step();
            // Gives the server time to answer; without the sleep the loop would burn through
            // frames while the socket is still idle.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // False here means the deadline passed first, so callers wrap the call in ASSERT_TRUE
        // before they read any result.
        return r->isDone();
    }
    // The Host line has to carry the port as well, since the tests compare whole requests and each
    // server has its own port.
    std::string Host(const RawServer& s) const {
        return "Host: 127.0.0.1:" + std::to_string(s.port()) + "\r\n";
    }
};

TEST_F(HttpTest, GetSendsExactlyTheGivenHeaders) {
    RawServer server(RawServer::Mode::Reply, HttpReply(200, "CN"));
    auto r = http().Get(server.Url("/event/country/?a=1"), {{"X-Token", "abc"}, {"Accept", "text/plain"}});
    EXPECT_FALSE(r->isDone());  // nothing happens before the frame polls it
    ASSERT_TRUE(RunUntilDone(r));
    EXPECT_EQ(r->status(), 200);
    EXPECT_EQ(r->text(), "CN");
    EXPECT_EQ(r->error(), "");
    EXPECT_TRUE(r->succeeded());
    // One request exactly: a silent retry would add a second entry.
    ASSERT_EQ(server.requests().size(), 1u);
    // Comparing the complete text also catches headers nobody asked for, such as a default
    // User-Agent, and any change in header order.
    EXPECT_EQ(server.requests()[0], "GET /event/country/?a=1 HTTP/1.1\r\n" + Host(server) +
                                        "X-Token: abc\r\nAccept: text/plain\r\n\r\n");
}

// The method goes out in the letter case it was given: "Post" must not become "POST", since HTTP
// methods are case-sensitive.
TEST_F(HttpTest, RawPostKeepsTheMethodStringBodyAndHeaderOrder) {
    struct Case {
        std::string method;
        std::string body;
        HttpHeaders headers;
        std::string expectHeaders;
    };
    // The non-ASCII characters make the byte count differ from the character count. Content-Length
    // must be in bytes, which is what json.size() gives for UTF-8.
    const std::string json = R"({"app_name":"DO_Rerede","名":"火"})";
    // The given headers come first and Content-Length follows them. A header with an empty value
    // is still sent, as "X-Empty:" with nothing after the colon, and an empty body still announces
    // a length of 0.
    const Case cases[] = {
        {"Post", json, {}, "Content-Length: " + std::to_string(json.size()) + "\r\n"},
        {"POST",
         json,
         {{"Content-Type", "application/json"}, {"X-Empty", ""}},
         "Content-Type: application/json\r\nX-Empty:\r\nContent-Length: " + std::to_string(json.size()) +
             "\r\n"},
        {"Post", "", {}, "Content-Length: 0\r\n"},
        {"PUT", std::string(5000, 'b'), {}, "Content-Length: 5000\r\n"},  // large bodies get no Expect
    };
    for (const Case& c : cases) {
        RawServer server(RawServer::Mode::Reply, HttpReply(200, "ok"));
        auto r = http().Post(server.Url("/event/game_configure/"), c.method, c.body, c.headers);
        ASSERT_TRUE(RunUntilDone(r)) << c.method;
        EXPECT_EQ(r->status(), 200);
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requests()[0], c.method + " /event/game_configure/ HTTP/1.1\r\n" + Host(server) +
                                            c.expectHeaders + "\r\n" + c.body);
    }
}

TEST_F(HttpTest, FormPostEncodesFieldsInOrder) {
    RawServer server(RawServer::Mode::Reply, HttpReply(200, ""));
    auto r = http().PostForm(server.Url("/event/adtracker/facebook/deeplink/"),
                             {{"app_name", "Ember Watch"}, {"uid", "a&b=c"}, {"ad", "ember://x?y=火"}});
    ASSERT_TRUE(RunUntilDone(r));
    // Form encoding turns the space into "+" and escapes the separators, so "a&b=c" becomes
    // "a%26b%3Dc" and cannot be read as a further field. The last character is three UTF-8 bytes,
    // each escaped on its own: %E7%81%AB.
    const std::string body = "app_name=Ember+Watch&uid=a%26b%3Dc&ad=ember%3A%2F%2Fx%3Fy%3D%E7%81%AB";
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0],
              "POST /event/adtracker/facebook/deeplink/ HTTP/1.1\r\n" + Host(server) +
                  "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                  std::to_string(body.size()) + "\r\n\r\n" + body);
}

// The same through a real HTTP server library: the header set it parses is
// exactly ours, and the reply reaches the routine.
TEST_F(HttpTest, AnHttpServerSeesOnlyOurHeaders) {
    httplib::Server svr;
    // The handler runs on a server thread while the test body reads the same variables, so both
    // sides take this lock.
    std::mutex mu;
    std::multimap<std::string, std::string> seen;
    std::string seenBody;
    svr.Post("/rank_server/api/get_rank/", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(mu);
        // httplib adds REMOTE_ and LOCAL_ entries of its own to the parsed headers. Dropping those
        // prefixes leaves only what came over the wire.
        for (const auto& [k, v] : req.headers)
            if (k.rfind("REMOTE_", 0) != 0 && k.rfind("LOCAL_", 0) != 0) seen.emplace(k, v);
        seenBody = req.body;
        res.set_content(R"({"rank":3})", "application/json");
    });
    svr.Get("/boom", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("server fell over", "text/plain");
    });
    svr.set_keep_alive_max_count(1);  // so stop() need not wait out an idle connection
    // Binding before the thread starts makes the port known here, and letting the system choose it
    // avoids clashes with other programs. The wait for is_running() below then holds back the
    // first request until the server accepts work.
    const int port = svr.bind_to_any_port("127.0.0.1");
    std::thread t([&] { svr.listen_after_bind(); });
    while (!svr.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    auto* obj = GameObject::Create("Fetcher");
    auto* f = obj->AddComponent<Fetcher>();
    auto r = http().Post(base + "/rank_server/api/get_rank/", "POST", "{}",
                         {{"Content-Type", "application/json"}});
    f->StartRoutine(f->Wait(r));
    ASSERT_TRUE(RunUntilDone(r));
    // The request can become done after routines had their turn in that frame, so one more frame
    // lets the waiting one resume.
    Step();
    EXPECT_TRUE(f->resumed);
    EXPECT_EQ(f->status, 200);
    EXPECT_EQ(r->text(), R"({"rank":3})");
    {
        std::lock_guard<std::mutex> lock(mu);
        std::set<std::string> names;
        for (const auto& [k, v] : seen) names.insert(k);
        EXPECT_EQ(names, (std::set<std::string>{"Host", "Content-Type", "Content-Length"}));
        EXPECT_EQ(seenBody, "{}");
    }

    // The same Fetcher is used again, so its status must change from 200 to 500. An error status
    // sets the error text but leaves the server's body readable.
    auto bad = http().Get(base + "/boom");
    f->StartRoutine(f->Wait(bad));
    ASSERT_TRUE(RunUntilDone(bad));
    Step();
    EXPECT_EQ(f->status, 500);
    EXPECT_EQ(f->error, "HTTP 500");
    EXPECT_EQ(bad->text(), "server fell over");
    EXPECT_FALSE(bad->succeeded());
    svr.stop();
    t.join();
}

// Servers that misbehave: the frame loop keeps going, the request fails, the
// routine waiting on it resumes and sees the failure.
TEST_F(HttpTest, StallsDropsAndGarbageFailTheRequestNotTheGame) {
    struct Case {
        const char* what;
        RawServer::Mode mode;
        std::string reply;
    };
    // The truncated case promises 100 bytes and delivers 5, so a status of 200 alone must not
    // count as success.
    const Case cases[] = {
        {"stall", RawServer::Mode::Stall, ""},
        {"drop", RawServer::Mode::Drop, ""},
        {"garbage", RawServer::Mode::Reply, "\x16\x03\x01 this is not HTTP at all\r\n\r\n"},
        {"truncated", RawServer::Mode::Reply, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort"},
        {"bad status line", RawServer::Mode::Reply, "HTTP/1.1 abc\r\n\r\n"},
    };
    // Short enough for the stalled server to time out well inside the 5 seconds that RunUntilDone
    // allows.
    http().SetTimeoutSeconds(0.3);
    for (const Case& c : cases) {
        RawServer server(c.mode, c.reply);
        auto* obj = GameObject::Create("Fetcher");
        auto* f = obj->AddComponent<Fetcher>();
        auto r = http().Get(server.Url("/event/country/"));
        f->StartRoutine(f->Wait(r));
        const auto frames = Time::frameCount();
        ASSERT_TRUE(RunUntilDone(r)) << c.what;
        Step();
        // One of these frames is the explicit Step above, so more than one shows that frames also
        // ran while the request was pending.
        EXPECT_GT(Time::frameCount(), frames + 1) << c.what;
        EXPECT_TRUE(f->resumed) << c.what;
        EXPECT_FALSE(r->succeeded()) << c.what;
        EXPECT_NE(f->error, "") << c.what;
        Destroy(obj);
        // Destruction happens at the end of a frame, so this step clears the object away before
        // the next case creates its own.
        Step();
    }
}

// A redirect or a "created" is not the reply the caller asked for: its body is
// kept for the log but the request has not succeeded.
TEST_F(HttpTest, OnlyAWhole200ReplyIsOneTheCallerCanUse) {
    struct Case {
        int code;
        bool usable;
    };
    for (const Case c : {Case{200, true}, Case{201, false}, Case{204, false}, Case{301, false},
                         Case{302, false}, Case{304, false}, Case{404, false}, Case{503, false}}) {
        SCOPED_TRACE(c.code);
        // HTTP allows no body on 204 and 304, so those two replies are built without one.
        RawServer server(RawServer::Mode::Reply, c.code == 204 || c.code == 304
                                                     ? HttpReply(c.code, "")
                                                     : HttpReply(c.code, "{\"a\":77}"));
        auto r = http().Post(server.Url("/event/game_configure/"), "Post", "{}");
        ASSERT_TRUE(RunUntilDone(r));
        // A 301 or 302 is reported as it came, with its own code, and becomes an error such as
        // "HTTP 302".
        EXPECT_EQ(r->status(), c.code);
        EXPECT_EQ(r->succeeded(), c.usable);
        EXPECT_EQ(r->error(), c.usable ? "" : "HTTP " + std::to_string(c.code));
    }
}

TEST_F(HttpTest, DestroyingTheOwnerCancelsTheRequest) {
    RawServer server(RawServer::Mode::Stall);
    auto* obj = GameObject::Create("Panel");
    auto r = http().Get(server.Url("/slow"), {}, obj);
    auto free = http().Get(server.Url("/slow"));  // no owner: not affected
    // The stalled server never answers, so after these frames both requests are still open and
    // only a cancel can end them soon.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_FALSE(r->isDone());
    Destroy(obj);
    Step();  // destroyed at the end of this frame
    Step();  // noticed by the next poll
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), "cancelled");
    EXPECT_FALSE(free->isDone());
    free->Abort();
    // Abort acts at once: the error is there without another frame in between.
    EXPECT_EQ(free->error(), "cancelled");
    Step();
    EXPECT_EQ(http().pendingCount(), 0);
}

TEST_F(HttpTest, UnsafeOrUnreachableRequestsNeverLeaveTheMachine) {
    RawServer server(RawServer::Mode::Reply, HttpReply(200, "x"));
    struct Case {
        std::string url, method;
        HttpHeaders headers;
    };
    // Each entry breaks one rule: a scheme other than HTTP, a space in the URL or the method, a
    // line break that would start an extra header, a space in a header name, or a user name in the
    // URL.
    const Case cases[] = {
        {"file:///etc/passwd", "POST", {}},
        {"ftp://127.0.0.1/", "POST", {}},
        {server.Url("/a b"), "POST", {}},
        {server.Url("/"), "PO ST", {}},
        {server.Url("/"), "POST\r\nX-Evil: 1", {}},
        {server.Url("/"), "POST", {{"X-A", "1\r\nX-Evil: 2"}}},
        {server.Url("/"), "POST", {{"Bad Name", "1"}}},
        {"http://user@127.0.0.1:" + std::to_string(server.port()) + "/", "POST", {}},
    };
    for (const Case& c : cases) {
        auto r = http().Post(c.url, c.method, "body", c.headers);
        // No frame has run yet, so the refusal must come from Post itself.
        EXPECT_TRUE(r->isDone()) << c.url << " " << c.method;
        EXPECT_FALSE(r->succeeded());
    }
    ASSERT_TRUE(Settings::Set("reachable", "false"));
    EXPECT_FALSE(Http::IsReachable());
    auto off = http().Get(server.Url("/"));
    EXPECT_TRUE(off->isDone());
    EXPECT_EQ(off->error(), "network unreachable");
    // Frames run here so that a request queued by mistake would get its chance to connect before
    // the count is checked.
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(server.connections(), 0);
    ASSERT_TRUE(Settings::Set("reachable", "true"));
    // The same server now answers, which shows that the zero connections above were not due to a
    // dead server.
    auto on = http().Get(server.Url("/"));
    ASSERT_TRUE(RunUntilDone(on));
    EXPECT_TRUE(on->succeeded());
}

TEST_F(HttpTest, OversizedRepliesAndManyRequestsAtOnce) {
    {
        RawServer server(RawServer::Mode::Reply, HttpReply(200, std::string(5000, 'x')));
        // The reply carries 5000 bytes against a limit of 1000. The limit belongs to the shared
        // service, so it is raised again below before the next requests.
        http().SetMaxResponseBytes(1000);
        auto r = http().Get(server.Url("/big"));
        ASSERT_TRUE(RunUntilDone(r));
        EXPECT_EQ(r->error(), "the response is too large");
        http().SetMaxResponseBytes(1u << 20);
    }
    httplib::Server svr;
    svr.Get(R"(/n/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("n" + req.matches[1].str(), "text/plain");
    });
    svr.set_keep_alive_max_count(1);  // so stop() need not wait out an idle connection
    const int port = svr.bind_to_any_port("127.0.0.1");
    std::thread t([&] { svr.listen_after_bind(); });
    while (!svr.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::vector<std::shared_ptr<WebRequest>> rs;
    // All twelve are started before any is waited on, so they overlap.
    for (int i = 0; i < 12; ++i)
        rs.push_back(http().Get("http://127.0.0.1:" + std::to_string(port) + "/n/" + std::to_string(i)));
    for (auto& r : rs) ASSERT_TRUE(RunUntilDone(r));
    // Each reply must land in its own request: rs[7] has to hold "n7", whatever order the server
    // answered in.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(rs[static_cast<size_t>(i)]->text(), "n" + std::to_string(i));
    svr.stop();
    t.join();
}

}  // namespace
}  // namespace eng::test
