#pragma once
#include <functional>
#include <string>

// The reply of the configure request: the cross-promotion wave.
struct T_Data {
    int CrossPromote = 0;
};
struct T_LoadData {
    T_Data configure;
};

// The game-server client (LogServerManager.instance): the server object of the
// boot scene publishes itself through CoreServices::PublishLogServer when it
// is created. Callers treat a missing one as "nothing to report to".
class ILogServer {
public:
    virtual ~ILogServer() = default;
    // A telemetry hook that has no effect.
    virtual void LogStringEvent(const std::string& name, const std::string& logType) = 0;
    // Reports a click on the loading page's store link to the push server.
    virtual void Promote() = 0;
    // Uploads the player's ranking score.
    virtual void ModeifiScore() = 0;

    // Reports a finished battle: the stage id and its result code (3 won, 0 lost).
    virtual void LogMissionPassEvent(const std::string& /*stage*/, int /*value*/) {}
    // Uploads the player's ranking profile (name and flag).
    virtual void ModificationData() {}
    // Asks for the server board; on a reply it is kept in GameMananger.rankData
    // and onDone runs. A failed request shows a tip and does not run it.
    virtual void GetRankData(std::function<void()> /*onDone*/) {}
    // A free-form event named stage / AdName.
    virtual void LogMissionEvent(const std::string& /*stage*/) {}
    virtual void AB(const std::string& /*AdName*/) {}
    // The score upload in query form (only while the network is reachable).
    virtual void LongPassPlayerData() {}
    // Reports the link the game was opened with, once it has been accepted.
    virtual void SendDeepLink(const std::string& /*uri*/) {}
    // The configure request; onReply hears the parsed reply.
    virtual void OnClickStartDownload(std::function<void(const T_LoadData&)> /*onReply*/,
                                      const std::string& /*key*/) {}
};
