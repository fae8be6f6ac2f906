#pragma once
#include <string>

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
    // The stage report of a finished battle: the stage's name and its value
    // (3 for a won level, 0 for a lost one).
    virtual void LogMissionPassEvent(const std::string& stage, int value) = 0;
};
