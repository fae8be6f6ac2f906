#pragma once
#include <string>
#include <vector>

#include "engine/platform/Settings.h"

// The game's own settings, which it registers with the engine's at start-up:
//   server.event      "127.0.0.1"   event server host ([http[s]://]host[:port]; https unless it says http)
//   server.rank       "127.0.0.1"   rank server host
//   server.push       "127.0.0.1"   push server host
//   server.deeplink   "127.0.0.1"   deep-link tracker (port 3636 unless the setting names one)
//   store_url         "http://127.0.0.1/store"   the store page opened by rate-us
//   ads.app_key       8 lowercase hex digits     advertising SDK application key
//   save.key          the build's   save cipher key, 8 characters (never logged)
//   save.iv           the build's   save cipher vector, 16 hex digits = 8 bytes (never logged)
//   hub               "UiMainPanel" UiMainPanel | UiMainPanel_Copy
//   developer         false         developer console
class GameSettings {
public:
    static std::vector<eng::Settings::Spec> Specs();
    // The prefab of the hub the setting `hub` picks ("Hub/UiMainPanel" or "Hub/UiMainPanel_Copy").
    static std::string HubPrefab();
};
