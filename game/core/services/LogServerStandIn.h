#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/services/ServerLinks.h"

// The game-server object of the boot scene until the server client is built:
// it publishes itself as LogServerManager.instance and survives scene loads,
// so the loading page and the Hero chain always find it. Its reports only
// reach the log.
class LogServerStandIn : public eng::Behaviour, public ILogServer {
public:
    void OnCreate() override;
    void OnDestroy() override;

    void LogStringEvent(const std::string&, const std::string&) override {}
    void Promote() override;
    void ModeifiScore() override;
    void LogMissionPassEvent(const std::string& stage, int value) override;
};
