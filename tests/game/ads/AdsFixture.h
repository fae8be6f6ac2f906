#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/DesktopAdvertising.h"
#include "engine/platform/DesktopSocial.h"
#include "engine/platform/Http.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdNetworkManager.h"
#include "game/core/EventManager.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/RawServer.h"

namespace ads {

using eng::test::HttpReply;
using eng::test::RawServer;

// The country lookups a server saw (the game manager's A/B fetch asks the same
// event server, and retries while it fails).
inline std::vector<std::string> CountryRequestsOf(const RawServer& s) {
    std::vector<std::string> out;
    for (const std::string& r : s.requests())
        if (r.rfind("GET /event/country/", 0) == 0) out.push_back(r);
    return out;
}
inline int CountryRequests(const RawServer& s) {
    return static_cast<int>(CountryRequestsOf(s).size());
}

// One broadcast a feature heard: the key and its argument, if any.
struct Heard {
    UIButtonEvent key;
    std::string arg;  // "", "int 2", "bool true"
    bool operator==(const Heard&) const = default;
};
inline void PrintTo(const Heard& h, std::ostream* os) {
    *os << UIButtonEventName(h.key) << "(" << h.arg << ")";
}

// A feature that listens on every key in each argument form a pay-out uses.
struct Ear {
    eng::GameObject* owner = nullptr;
    std::vector<Heard> heard;
    void Listen() {
        owner = eng::GameObject::Create("Ear");
        eng::DontDestroyOnLoad(owner);
        for (int k = 0; k < kUIButtonEventCount; ++k) {
            const auto key = static_cast<UIButtonEvent>(k);
            EventManager::AddEvent<>(key, owner, [this, key] { heard.push_back({key, ""}); });
            EventManager::AddEvent<int>(key, owner, [this, key](int v) {
                heard.push_back({key, "int " + std::to_string(v)});
            });
            EventManager::AddEvent<bool>(key, owner, [this, key](bool v) {
                heard.push_back({key, v ? "bool true" : "bool false"});
            });
        }
    }
};

// The booted game with the stand-in SDK, a recording attribution link and,
// when given, an event server on loopback.
class AdsFixture : public flow::FlowFixture {
protected:
    void SetUp() override {
        flow::FlowFixture::SetUp();
        eng::Settings::Set("ads.video_seconds", "0.5");
        CoreServices::Install(&attribution_);
    }
    void BootWith(const RawServer* eventServer) {
        if (eventServer)
            eng::Settings::Set("server.event", "http://127.0.0.1:" + std::to_string(eventServer->port()));
        Boot();
        // The start-up country lookup ends before a test counts anything.
        ASSERT_TRUE(StepUntil([&] { return !host().lookupInFlight(); }));
    }
    eng::DesktopAdvertising& sdk() { return world().GetService<eng::DesktopAdvertising>(); }
    eng::DesktopSocial& social() { return world().GetService<eng::DesktopSocial>(); }
    eng::Http& http() { return world().GetService<eng::Http>(); }
    AdManager& host() { return *AdManager::instance.get(); }
    AdNetworkManager& player() { return *AdNetworkManager::instance.get(); }

    // Asks for a video with the code and lets it run to its end.
    void WatchVideo(int code) {
        gm().ShowRewardAd(code);
        StepSeconds(0.7);
    }
    // The `ad` reports made so far, as their pairs.
    std::vector<IAttributionLink::Pairs> AdReports() const {
        std::vector<IAttributionLink::Pairs> out;
        for (const auto& e : attribution_.events)
            if (e.id == AttributionEventType::ad) out.push_back(e.pairs);
        return out;
    }
    static std::string DesOf(AttributionEventType id) {
        for (const auto& row : Data::GetEventDatas())
            if (row.EventName == id) return row.Des;
        return "<no row>";
    }

    flow::AttributionRecorder attribution_;
};

}  // namespace ads
