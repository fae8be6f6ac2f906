#include "game/core/services/ServerUrl.h"

#include <string_view>

#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"

namespace {
int PortOf(std::string_view hostSetting) {
    return hostSetting == "server.deeplink" ? 3636 : 0;
}
}  // namespace

std::string ServerUrl(const char* hostSetting, const std::string& path) {
    const std::string host = eng::Settings::GetString(hostSetting);
    const bool schemed = host.find("://") != std::string::npos;
    const auto url = eng::ParseHttpUrl(schemed ? host : "https://" + host);
    // The setting is checked when it is read; one that still does not parse gives
    // an address the web layer refuses.
    if (!url) return "https://" + host + path;
    const int port = url->port ? url->port : PortOf(hostSetting);
    return url->scheme + "://" + url->host + (port ? ":" + std::to_string(port) : "") + path;
}
