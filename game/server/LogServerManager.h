#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/platform/WebRequest.h"
#include "game/core/PlayerInfo.h"
#include "game/core/services/ServerLinks.h"
#include "game/server/LogServerRecords.h"

// The client of the game's own servers: remote configuration, free-form
// events and stage records to the event server, score and profile uploads and
// the board to the rank server, the cross-promotion click to the push server
// and the deep-link report to its tracker. Each request is built and sent
// inside the call that asks for it and handled by a routine on this object;
// nothing is queued or repeated. The boot scene's object keeps it for the
// whole run, so the loading page, the hub, the boards and the result screen
// all find it.
class LogServerManager : public eng::Behaviour, public ILogServer {
public:
    struct JsonType {
        std::string str;
    };

    static eng::Ref<LogServerManager> instance;
    static LogServerManager* Instance() { return instance.get(); }

    // ---- fields ----
    ::PlayerInfo* playerInfo = nullptr;  // taken at start
    std::string url;                     // the event endpoint
    std::map<std::string, NeedSend> ma;
    std::map<std::string, Stage> StageDic;
    std::optional<std::string> EventName;
    std::string _logType;
    int EventValue = 0;
    std::string PhoneUid = "null";
    std::string PhoneUid_Field = "adid";
    std::string App_name = "Zoz IR";
    std::string Phone_Platform = "android";
    int EventIncome = 0;
    std::optional<std::string> Version;
    std::string StageLevel;
    int levelTime = 0;
    std::optional<std::string> adid;  // null until the platform answers
    std::optional<std::string> idfa;
    std::string LongPalyerEquiUrl;
    std::string rank;
    std::string deepLinkUrl;
    JsonType msg;

    // ---- ILogServer ----
    void LogStringEvent(const std::string&, const std::string&) override {}
    void Promote() override;
    void ModeifiScore() override;
    void LogMissionPassEvent(const std::string& stage, int value) override;
    void ModificationData() override;
    void GetRankData(std::function<void()> onDone) override;
    // The board request that also says when it failed (after the tip), so the
    // server board can stop waiting; an unreadable reply counts as a failure.
    void GetRankData(std::function<void()> onDone, std::function<void()> onFail);
    void LogMissionEvent(const std::string& stage) override;
    void AB(const std::string& AdName) override;
    void LongPassPlayerData() override;
    void SendDeepLink(const std::string& uri) override;
    void OnClickStartDownload(std::function<void(const T_LoadData&)> onReply,
                              const std::string& key) override;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    enum class RankCall { Score, Profile, Board, QueryScore };

    void Init();
    void SendUrlMessage();
    void SendUrlLevelMessage();
    std::int64_t Created() const;
    std::string RankBody() const;

    eng::Routine DownloadFile(std::function<void(const T_LoadData&)> onReply);
    eng::Routine Post(std::shared_ptr<eng::WebRequest> request);
    eng::Routine PostLevel(std::shared_ptr<eng::WebRequest> request);
    eng::Routine RankRequest(RankCall call, std::function<void()> onDone, std::function<void()> onFail = {});
    eng::Routine PromotePush(std::shared_ptr<eng::WebRequest> request);
    eng::Routine PostDeepLink(std::shared_ptr<eng::WebRequest> request);

    bool adidAnswered_ = false;
};
