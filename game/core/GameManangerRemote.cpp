// The remote A/B value, the deep-link poll and vibration.
#include <charconv>
#include <memory>
#include <optional>

#include "engine/core/JsonTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/platform/Sdk.h"
#include "engine/platform/Settings.h"
#include "game/core/GameMananger.h"
#include "game/core/services/CoreServices.h"
#include "game/core/services/ServerUrl.h"

namespace {
constexpr const char* kConfigurePath = "/event/game_configure/";
constexpr int kDeepLinkPolls = 5;  // repeats after the first poll
// A server that is down is asked again after 1 s, 2 s, 4 s ... and then every few minutes.
constexpr int kMaxRetryPause = 300;

// A whole number in decimal text, as the server writes the A/B values.
std::optional<int> WholeNumber(const std::string& text) {
    int v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    const auto res = std::from_chars(first, last, v);
    if (res.ec != std::errc() || res.ptr != last || first == last) return std::nullopt;
    return v;
}

// What one configure reply means.
struct ConfigureReply {
    enum class Kind { Value, Retry, Broken } kind = Kind::Broken;
    int value = 0;
    std::string problem;
};

ConfigureReply ReadConfigure(const std::string& text, const std::string& group) {
    ConfigureReply r;
    const eng::Json j = eng::Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        r.problem = "the reply is not JSON";
        return r;
    }
    if (j.is_null()) {
        r.kind = ConfigureReply::Kind::Retry;
        return r;
    }
    const auto c = j.is_object() ? j.find("configure") : j.end();
    if (!j.is_object() || c == j.end() || !c->is_object()) {
        r.problem = "the reply holds no \"configure\" object";
        return r;
    }
    auto text_of = [&](const char* key) -> std::optional<std::string> {
        const auto it = c->find(key);
        if (it == c->end() || it->is_null()) return std::string();
        if (!it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    const auto a = text_of("A");
    const auto b = text_of("B");
    if (!a || !b) {
        r.problem = "the A/B values are not texts";
        return r;
    }
    if (a->empty() || b->empty()) {
        r.kind = ConfigureReply::Kind::Retry;
        return r;
    }
    const std::string& chosen = group == "A" ? *a : *b;
    const auto v = WholeNumber(chosen);
    if (!v) {
        r.problem = "the value '" + chosen + "' is not a whole number";
        return r;
    }
    r.kind = ConfigureReply::Kind::Value;
    r.value = *v;
    return r;
}
}  // namespace

void GameMananger::StartABFetch(int wait) {
    StartRoutine("GetABSet", GetABSet(wait));
}

void GameMananger::RetryABFetch() {
    const int pause = abRetryPause_;
    abRetryPause_ = pause >= kMaxRetryPause / 2 ? kMaxRetryPause : pause * 2;
    StartABFetch(pause);
}

eng::Routine GameMananger::GetABSet(int wait) {
    if (wait != 0) co_await eng::Wait::Seconds(wait);
    // The body goes through the JSON writer, never by pasting text.
    const std::string body = eng::Json{{"app_name", "DO_Rerede"}}.dump();
    std::shared_ptr<eng::WebRequest> request = eng::World::Get().GetService<eng::Http>().Post(
        ServerUrl("server.event", kConfigurePath), "Post", body, {}, this);
    co_await eng::UntilDone(request);
    if (!request->succeeded()) {
        eng::Log::Info("configure request failed: " + eng::Log::Outside(request->error()));
        RetryABFetch();
        co_return;
    }
    const std::string text = request->text();
    eng::Log::Info("!!!!!!!!!!!!!" + eng::Log::Outside(text));
    const ConfigureReply reply = ReadConfigure(text, playerInfo ? playerInfo->AB : "");
    switch (reply.kind) {
        case ConfigureReply::Kind::Retry:
            RetryABFetch();
            break;
        case ConfigureReply::Kind::Broken:
            // A reply that will not read is not asked for again in this run.
            eng::Log::Warning("配置：调用" + eng::Log::Outside(reply.problem));
            break;
        case ConfigureReply::Kind::Value:
            if (playerInfo) playerInfo->WaveStartInner = reply.value;
            break;
    }
}

eng::Routine GameMananger::GetDeepLink() {
    co_await eng::Wait::Seconds(2);
    _GetDeepLinkCount += 1;
    eng::sdk::DeepLinks().Start(gameObject()->name);
}

void GameMananger::ReceiveURI(const std::string& uri) {
    if (!uri.empty()) {
        // The link itself is outside input: it only travels as an event parameter.
        CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::deeplink, {{"link", uri}});
        return;
    }
    if (_GetDeepLinkCount <= kDeepLinkPolls) StartRoutine("GetDeepLink", GetDeepLink());
}

void GameMananger::Vibrate(std::int64_t virbrateTime) {
    if (!playerInfo || !playerInfo->ShakeOpen) return;
    eng::sdk::Vibrator().Vibrate({0, virbrateTime, 0, 0}, -1);
}
