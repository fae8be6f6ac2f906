#pragma once
#include <string>

#include "engine/platform/Settings.h"

// The address of path on the server named by a host setting ("server.event",
// "server.rank", ...). A host written without a scheme is reached over plain
// http, as the game manager's own configure fetch does.
inline std::string ServerUrl(const char* hostSetting, const std::string& path) {
    const std::string host = eng::Settings::GetString(hostSetting);
    return (host.find("://") == std::string::npos ? "http://" + host : host) + path;
}
