#pragma once
#include <string>

// The address of path on the game server named by a host setting
// ("server.event", "server.rank", "server.push", "server.deeplink"). The
// settings hold "host[:port]", or the same after "http://" or "https://": a
// bare host is reached over https, plain http only where the setting says so
// (the loopback test servers). A setting without a port takes the server's
// own: 3636 for the deep-link tracker, the scheme's default for the others.
std::string ServerUrl(const char* hostSetting, const std::string& path);
