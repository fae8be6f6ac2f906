/*
 * Fills the log-server slot with an object that writes reports to the log. OnCreate publishes it
 * and keeps it across scene loads; OnDestroy withdraws it.
 */
#include "game/core/services/LogServerStandIn.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(LogServerStandIn);

void LogServerStandIn::OnCreate() {
    // The first one published stays. A duplicate leaves before publishing, and its later Withdraw
    // does not match the live owner.
    if (CoreServices::LogServerManager()) {
        eng::Destroy(gameObject());
        return;
    }
    CoreServices::PublishLogServer(this, this);
    eng::DontDestroyOnLoad(gameObject());
}

void LogServerStandIn::OnDestroy() {
    CoreServices::Withdraw(this);
}

void LogServerStandIn::Promote() {
    eng::Log::Info("LogServerManager: store-link click not reported (no server client)");
}

void LogServerStandIn::ModeifiScore() {
    eng::Log::Info("LogServerManager: score not uploaded (no server client)");
}

void LogServerStandIn::LogMissionPassEvent(const std::string& stage, int value) {
    eng::Log::Info("LogServerManager: stage " + stage + " (" + std::to_string(value) +
                   ") not reported (no server client)");
}
