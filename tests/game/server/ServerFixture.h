#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Http.h"
#include "game/server/LogServerManager.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/RawServer.h"

namespace server {

using eng::test::HttpReply;
using eng::test::RawServer;

constexpr const char* kAdid = "38400000-8cf0-11bd-b23e-10b96e40000d";
constexpr const char* kDevice = "dev-1";
constexpr const char* kVersion = "1.2.3";

// An advertising-id answer that comes only when the test gives it.
struct HeldIdentity : eng::sdk::DeviceIdentity {
    std::function<void(const std::string&, bool, const std::string&)> answer;
    void RequestAdvertisingId(std::function<void(const std::string&, bool, const std::string&)> a) override {
        answer = std::move(a);
    }
};

// What the servers answer.
struct Replies {
    std::string event = HttpReply(200, R"({"configure":{"CrossPromote":7}})");
    std::string rank = HttpReply(200, "{}");
    std::string push = HttpReply(200, "");
    std::string deeplink = HttpReply(200, "ok");
    RawServer::Mode mode = RawServer::Mode::Reply;  // of the event and rank servers
};

// The booted game with every server of the client on its own loopback port.
class ServerFixture : public flow::FlowFixture {
protected:
    void SetUp() override {
        flow::FlowFixture::SetUp();
        eng::Settings::Set("device_id", kDevice);
        eng::Settings::Set("advertising_id", kAdid);
        eng::Settings::Set("app_version", kVersion);
    }
    void TearDown() override {
        flow::FlowFixture::TearDown();
        eng::sdk::Install(static_cast<eng::sdk::DeviceIdentity*>(nullptr));
    }

    // Boots on a save with a known profile; no A/B fetch and no deep-link poll.
    void BootWith(const Replies& r = {}, bool waitForId = true) {
        event_ = std::make_unique<RawServer>(r.mode, r.event);
        rank_ = std::make_unique<RawServer>(r.mode, r.rank);
        push_ = std::make_unique<RawServer>(RawServer::Mode::Reply, r.push);
        deeplink_ = std::make_unique<RawServer>(RawServer::Mode::Reply, r.deeplink);
        eng::Settings::Set("server.event", "http://" + HostOf(*event_));
        eng::Settings::Set("server.rank", "http://" + HostOf(*rank_));
        eng::Settings::Set("server.push", "http://" + HostOf(*push_));
        eng::Settings::Set("server.deeplink", "http://" + HostOf(*deeplink_));
        SeedSave([](PlayerInfo& p) {
            p.WaveStartInner = 4;
            p.wave = 3;
            p.fighting = 1234;
            p.RankData.name = "Ann";
            p.RankData.state = "_0000_1";
        });
        Boot();
        if (waitForId) {
            ASSERT_TRUE(StepUntil([] { return client().adid.has_value(); }));
        }
        // The configure request made at creation has ended.
        ASSERT_TRUE(
            StepUntil([&] { return !Sent(*event_, "Post /event/game_configure/").empty() && Idle(); }));
    }

    static LogServerManager& client() { return *LogServerManager::Instance(); }
    eng::Http& http() { return world().GetService<eng::Http>(); }
    bool Idle() { return http().pendingCount() == 0; }
    static std::string HostOf(const RawServer& s) { return "127.0.0.1:" + std::to_string(s.port()); }

    // The requests a server saw that start with this request line prefix.
    static std::vector<std::string> Sent(const RawServer& s, const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& r : s.requests())
            if (r.rfind(prefix, 0) == 0) out.push_back(r);
        return out;
    }
    // The exact bytes of a request with these headers and body.
    static std::string Wire(const std::string& requestLine, const RawServer& s, const std::string& headers,
                            const std::string& body) {
        return requestLine + " HTTP/1.1\r\nHost: " + HostOf(s) + "\r\n" + headers +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    static constexpr const char* kJson = "Content-Type: application/json\r\n";

    // Waits until the server has seen n requests of the prefix and the client is idle.
    bool Await(const RawServer& s, const std::string& prefix, size_t n = 1) {
        return StepUntil([&] { return Sent(s, prefix).size() >= n && Idle(); });
    }
    std::string Created() const { return std::to_string(static_cast<long long>(wallClock_.now)); }

    std::unique_ptr<RawServer> event_, rank_, push_, deeplink_;
};

}  // namespace server
