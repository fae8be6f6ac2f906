/*
 * Reports events, stage results, scores, push clicks and deep links to the game's servers over
 * HTTP, and fetches the start configuration and the ranking board. One instance survives scene
 * changes and is published through CoreServices; OnStart then adds the device id, the version and
 * the advertising id that the requests carry. Most calls copy member values into a record, start
 * the request and leave the waiting to a coroutine. Events and stage records share EventValue, so
 * each is built at once and the value is reset straight after.
 */
#include "game/server/LogServerManager.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/core/ComponentTypes.h"
#include "engine/core/JsonTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Sdk.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/SaveManangr.h"
#include "game/core/services/CoreServices.h"
#include "game/core/services/ServerUrl.h"
#include "game/server/LogServerReplies.h"

EW_COMPONENT(LogServerManager);

eng::Ref<LogServerManager> LogServerManager::instance;

namespace {
constexpr const char* kEventPath = "/event/";
constexpr const char* kConfigurePath = "/event/game_configure/";
constexpr const char* kScorePath = "/rank_server/api/update_score/";
constexpr const char* kProfilePath = "/rank_server/api/update_user_info/";
constexpr const char* kBoardPath = "/rank_server/api/get_rank/";
constexpr const char* kPushPath =
    "/pushserver/onelink_click?media_source=VZ_NEW&app_name=Ember_Watch_Legion&";
constexpr const char* kDeepLinkPath = "/event/adtracker/facebook/deeplink/";
// The name is not ASCII, so it goes through QueryValue in an address and through the JSON writer
// in a body.
constexpr const char* kRankName = "战斗力";
const eng::HttpHeaders kJson{{"Content-Type", "application/json"}};

eng::Http& Web() {
    return eng::World::Get().GetService<eng::Http>();
}

// Percent-encoding of one query value (UTF-8 bytes; unreserved characters stay).
std::string QueryValue(const std::string& text) {
    std::string out;
    // The byte must be unsigned: a negative char would be widened and printed as eight hex digits.
    // A space becomes %20, and the character 战 becomes %E6%88%98.
    for (unsigned char c : text) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '.' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminator.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::optional<std::string> NonEmpty(const std::optional<std::string>& s) {
    // An empty text counts as no value, so records need to handle only one kind of missing id.
    return s && !s->empty() ? s : std::nullopt;
}

// Gives the HTTP status when the request succeeded and the error text otherwise; that text comes
// from outside and goes through Log::Outside first.
std::string Outcome(const eng::WebRequest& r) {
    return r.succeeded() ? std::to_string(r.status()) : eng::Log::Outside(r.error());
}
}  // namespace

void LogServerManager::OnCreate() {
    // This test comes before anything is published, so a second instance leaves the first one's
    // registration alone.
    if (CoreServices::LogServerManager()) {
        // The boot scene is loaded once; a second client would report twice.
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    CoreServices::PublishLogServer(this, this);
    eng::DontDestroyOnLoad(gameObject());
    url = ServerUrl("server.event", kEventPath);
    LongPalyerEquiUrl =
        ServerUrl("server.rank", kScorePath) + "?app={0}&device_id={1}&rank_name={2}&score={3}";
    rank = ServerUrl("server.rank", kBoardPath) +
           "?app=brass_volley_rank&device_id=deviceid1&rank_name=distance";
    deepLinkUrl = ServerUrl("server.deeplink", kDeepLinkPath);
    // The configuration is requested at once, with no callback. playerInfo is set only in OnStart,
    // so DownloadFile asks the save manager for the player data itself.
    StartRoutine(DownloadFile({}));
}

void LogServerManager::OnStart() {
    playerInfo = &SaveManangr::Get()->PlayerInfo();
    PhoneUid = eng::Platform::DeviceId();
    Version = eng::Platform::AppVersion();
    // The answer can arrive after this object is destroyed, so the callback holds a reference that
    // it can test.
    eng::Ref<LogServerManager> self(this);
    eng::sdk::Identity().RequestAdvertisingId(
        [self](const std::string& id, bool trackingEnabled, const std::string& error) {
            if (!self) return;
            // The id itself stays out of the log, which players may keep in a file.
            eng::Log::Info("advertisingId " + std::string(id.empty() ? "(none)" : "(received)") + " " +
                           (trackingEnabled ? "True" : "False") + " " + error);
            // An empty id is stored too, which is why later readers pass adid through NonEmpty or
            // append it as blank text.
            self->adid = id;
            // Set for an empty or failed answer as well, so that no id can be told apart from no
            // answer yet.
            self->adidAnswered_ = true;
        });
}

void LogServerManager::OnDestroy() {
    CoreServices::Withdraw(this);
    // The comparison keeps the destruction of a duplicate from clearing the surviving instance.
    if (instance.get() == this) instance = nullptr;
}

std::int64_t LogServerManager::Created() const {
    // Unix seconds: the same moment whatever the machine's time zone.
    return static_cast<std::int64_t>(eng::World::Get().wallClock().Now());
}

// Called after a record has taken its values, so the next event reports 0 unless its caller sets a
// value or income anew.
void LogServerManager::Init() {
    EventValue = 0;
    EventIncome = 0;
}

// ---- configure ----

void LogServerManager::OnClickStartDownload(std::function<void(const T_LoadData&)> onReply,
                                            const std::string&) {
    StartRoutine(DownloadFile(std::move(onReply)));
}

// The callback is taken by value because the coroutine outlives the call that started it. It runs
// only for a reply that could be read; a failed request or a bad reply ends in a log line.
eng::Routine LogServerManager::DownloadFile(std::function<void(const T_LoadData&)> onReply) {
    const std::string body = eng::OrderedJson{{"app_name", "自己项目名称"}}.dump();
    std::shared_ptr<eng::WebRequest> request =
        Web().Post(ServerUrl("server.event", kConfigurePath), "Post", body, {}, this);
    co_await eng::UntilDone(request);
    if (!request->succeeded()) {
        eng::Log::Warning("LogServerManager: configure failed: " + Outcome(*request));
        co_return;
    }
    eng::Log::Info(eng::Log::Outside(request->text()));
    const std::optional<ConfigureReply> reply = ReadConfigureReply(request->text());
    if (!reply) {
        eng::Log::Warning("LogServerManager: the configure reply is not JSON");
        co_return;
    }
    ::PlayerInfo& info = SaveManangr::Get()->PlayerInfo();
    // A reply without this entry leaves the saved wave as it was, and onReply still runs.
    if (reply->hasCrossPromote) info._CrossPromoteOpenWave = reply->data.configure.CrossPromote;
    eng::Log::Info("CrossPromote " + std::to_string(info._CrossPromoteOpenWave));
    if (onReply) onReply(reply->data);
}

// ---- free-form event and stage record ----

void LogServerManager::LogMissionEvent(const std::string& stage) {
    EventName = stage;
    SendUrlMessage();
}

void LogServerManager::AB(const std::string& AdName) {
    EventName = AdName;
    SendUrlMessage();
}

// Callers set EventName, and where needed the value, income and _logType, before this runs.
// Everything is copied into the record here, so the members may change as soon as it returns.
void LogServerManager::SendUrlMessage() {
    NeedSend e;
    e.name = EventName;
    e.uid = PhoneUid;
    e.uid_field = PhoneUid_Field;
    e.app_name = App_name;
    e.phone_platform = Phone_Platform;
    e.value = EventValue;
    e.income = EventIncome;
    e.version = Version;
    e.created = Created();
    e.adid = NonEmpty(adid);
    // The type applies to one event only: it is cleared once used, and without it the record's
    // type is left unset.
    if (!_logType.empty()) {
        e.type = _logType;
        _logType = "";
    }
    Init();
    // The map's single entry is replaced each time, and the body is written from it before the
    // routine starts, so a later event cannot alter one already on its way.
    ma["event"] = std::move(e);
    StartRoutine(Post(Web().Post(url, "POST", eng::WriteRecord(ma), kJson, this)));
}

eng::Routine LogServerManager::Post(std::shared_ptr<eng::WebRequest> request) {
    co_await eng::UntilDone(request);
    // The status is only logged; this routine does not send a failed event again.
    eng::Log::Info("Status Code: " + std::to_string(request->status()));
    co_await eng::Wait::NextFrame();
}

void LogServerManager::LogMissionPassEvent(const std::string& stage, int value) {
    StageLevel = stage;
    // The stage result travels in EventValue, the same member the free-form events use, and is
    // sent immediately.
    EventValue = value;
    SendUrlLevelMessage();
}

void LogServerManager::SendUrlLevelMessage() {
    // On the monotonic clock: a wall clock set back during the battle must not make it negative.
    GameMananger* gm = GameMananger::_instance.get();
    // LastEnterTime has to come from the same clock. Entering at 100.0 and finishing at 163.7
    // gives 63 whole seconds; without a game manager the time counts from the start of the clock.
    const double seconds = eng::Time::realtimeSinceStartup() - (gm ? gm->LastEnterTime : 0.0);
    // The range is limited before the cast, because converting a double that does not fit an int
    // is undefined.
    levelTime = static_cast<int>(std::clamp(seconds, 0.0, static_cast<double>(INT_MAX)));
    Stage s;
    s.sid = StageLevel;
    s.uid = PhoneUid;
    s.app_name = App_name;
    s.uid_field = PhoneUid_Field;
    s.created = Created();
    s.phone_platform = Phone_Platform;
    s.stage_version = Version;
    s.time = levelTime;
    s.result = EventValue;
    // Must follow the copy into s.result, since it sets EventValue back to 0.
    Init();
    levelTime = 0;
    StageDic["stage"] = std::move(s);
    StartRoutine(PostLevel(Web().Post(url, "POST", eng::WriteRecord(StageDic), kJson, this)));
}

eng::Routine LogServerManager::PostLevel(std::shared_ptr<eng::WebRequest> request) {
    co_await eng::UntilDone(request);
    if (!request->succeeded()) eng::Log::Info("LogServerManager: stage record: " + Outcome(*request));
    co_await eng::Wait::NextFrame();
}

// ---- rank server ----

std::string LogServerManager::RankBody() const {
    // Calls made before OnStart find playerInfo still null and read from the save manager instead.
    const ::PlayerInfo& info = playerInfo ? *playerInfo : SaveManangr::Get()->PlayerInfo();
    // The player's own name and flag go in only through the JSON writer.
    // Until the platform has named a non-empty advertising id the body says null.
    const PlayrData data(App_name, NonEmpty(adid), kRankName, std::to_string(info.fighting),
                         info.RankData.name, info.RankData.state);
    return eng::WriteRecord(data);
}

void LogServerManager::ModeifiScore() {
    StartRoutine(RankRequest(RankCall::Score, {}));
}

void LogServerManager::ModificationData() {
    StartRoutine(RankRequest(RankCall::Profile, {}));
}

void LogServerManager::GetRankData(std::function<void()> onDone) {
    // Without a failure callback, a failed request shows the player the time-out tip and nothing
    // more.
    StartRoutine(RankRequest(RankCall::Board, std::move(onDone)));
}

void LogServerManager::GetRankData(std::function<void()> onDone, std::function<void()> onFail) {
    StartRoutine(RankRequest(RankCall::Board, std::move(onDone), std::move(onFail)));
}

void LogServerManager::LongPassPlayerData() {
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm || !gm->GteIsNet()) return;
    StartRoutine(RankRequest(RankCall::QueryScore, {}));
}

// The four rank calls differ in their address and post the same body. Only the board reads its
// reply: the others return before onDone, so a callback given to them would not run on success.
eng::Routine LogServerManager::RankRequest(RankCall call, std::function<void()> onDone,
                                           std::function<void()> onFail) {
    const bool board = call == RankCall::Board;
    std::string address;
    switch (call) {
        case RankCall::Score:
            address = ServerUrl("server.rank", kScorePath);
            break;
        case RankCall::Profile:
            address = ServerUrl("server.rank", kProfilePath);
            break;
        case RankCall::Board:
            address = ServerUrl("server.rank", kBoardPath);
            break;
        case RankCall::QueryScore: {
            const ::PlayerInfo& info = playerInfo ? *playerInfo : SaveManangr::Get()->PlayerInfo();
            // The id and both names are encoded because they are joined into the address by hand.
            // An id not yet received gives an empty device_id.
            address = ServerUrl("server.rank", kScorePath) + "?app=" + QueryValue(App_name) +
                      "&device_id=" + QueryValue(adid.value_or("")) + "&rank_name=" + QueryValue(kRankName) +
                      "&score=" + std::to_string(info.fighting);
            break;
        }
    }
    std::shared_ptr<eng::WebRequest> request = Web().Post(address, "POST", RankBody(), kJson, this);
    if (call == RankCall::QueryScore) SaveManangr::Get()->GetIsInitializeRankData(1);
    co_await eng::UntilDone(request);
    if (!request->succeeded()) {
        eng::Log::Warning("LogServerManager: rank server: " + Outcome(*request));
        // The tip is kept for the board, which the player asked to see; the other calls fail with
        // only a log line.
        if (board)
            if (GameMananger* gm = GameMananger::_instance.get())
                gm->ShowTips(MyGame::GetStrLanguage(STR::Tip_NetTimeOut));
        if (onFail) onFail();
        co_return;
    }
    if (!board) co_return;
    std::optional<ClassEnum::RankData> reply = ReadRankReply(request->text());
    if (!reply) {
        eng::Log::Warning("LogServerManager: the board reply is not JSON");
        // An unreadable board counts as a failure too, so a board request that runs to its end
        // calls either onDone or onFail, not both.
        if (onFail) onFail();
        co_return;
    }
    // The board is stored before onDone runs, so the callback can read the new list from the game
    // manager.
    if (GameMananger* gm = GameMananger::_instance.get()) gm->rankData = std::move(*reply);
    if (onDone) onDone();
}

// ---- push click and deep link ----

void LogServerManager::Promote() {
    std::string address = ServerUrl("server.push", kPushPath);
    // Before the advertising id has arrived, the address goes out without it.
    if (adid) address += QueryValue(*adid);
    StartRoutine(PromotePush(Web().Post(address, "Post", "", {}, this)));
}

eng::Routine LogServerManager::PromotePush(std::shared_ptr<eng::WebRequest> request) {
    co_await eng::UntilDone(request);
    if (request->succeeded()) eng::Log::Info("上传完成");
    co_await eng::Wait::NextFrame();
}

void LogServerManager::SendDeepLink(const std::string& uri) {
    ::PlayerInfo& info = playerInfo ? *playerInfo : SaveManangr::Get()->PlayerInfo();
    // The same link is skipped only once it has been confirmed. While the flag is false it is sent
    // again, and a different link is sent in either case.
    if (info.IsGetDeepLink && info.DeepLinkValue == uri) return;
    info.DeepLinkValue = uri;
    const eng::FormFields fields{{"app_name", App_name},
                                 {"uid", PhoneUid},
                                 {"uid_field", PhoneUid_Field},
                                 {"phone_platform", Phone_Platform},
                                 {"ad", uri}};
    StartRoutine(PostDeepLink(Web().PostForm(deepLinkUrl, fields, this)));
}

eng::Routine LogServerManager::PostDeepLink(std::shared_ptr<eng::WebRequest> request) {
    co_await eng::UntilDone(request);
    // Only a whole exchange counts as reported: a reply cut short may not have reached the tracker's end.
    if (request->succeeded()) {
        ::PlayerInfo& info = playerInfo ? *playerInfo : SaveManangr::Get()->PlayerInfo();
        // Together with DeepLinkValue, this lets SendDeepLink skip the same link next time.
        info.IsGetDeepLink = true;
    }
    eng::Log::Info("deeplink " + Outcome(*request));
    co_await eng::Wait::NextFrame();
}
