#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The game's settings: settings.json in the config folder (written with the
// defaults on first run) and then "--set key=value" overrides on top. A value
// that does not check, an unknown key or an unreadable file is reported with
// a clear message and the default stays in force: the game always starts.
//
// Keys and defaults:
//   data_dir          ""            persistent data folder ("" = XDG data home + "/emberwatch")
//   server.event      "127.0.0.1"   event server host ([http[s]://]host[:port])
//   server.rank       "127.0.0.1"   rank server host
//   server.push       "127.0.0.1"   push server host
//   server.deeplink   "http://127.0.0.1:3636"   deep-link tracker (plain http and its port by default)
//   store_url         "http://127.0.0.1/store"   the store page opened by rate-us
//   ads.app_key       8 lowercase hex digits     advertising SDK application key
//   ads.mode          "ready"       ready | unavailable | failing | closed
//   ads.video_seconds 5             real seconds a stand-in advert lasts (0..3600)
//   save.key          the build's   save cipher key, 8 characters (never logged)
//   save.iv           the build's   save cipher vector, 16 hex digits = 8 bytes (never logged)
//   hub               "UiMainPanel" UiMainPanel | UiMainPanel_Copy
//   developer         false         developer console
//   reachable         true          whether the network counts as reachable
//   language          ""            system language name to report ("" = from the machine)
//   deeplink          ""            link the deep-link plugin answers with
//   seed              ""            random seed ("" = from the clock)
//   log_file          ""            also write the log to this file
//   app_version       "1.0.0"       application version reported to servers
//   device_id         ""            device id ("" = derived from the machine)
//   advertising_id    ""            advertising id ("" = derived from the machine)
class Settings {
public:
    // Reads configDir/settings.json (creating it with the defaults when it is
    // missing), then applies the overrides ("key=value") in order. Returns
    // false when anything was refused; every good value is in force anyway.
    // An empty configDir reads no file (tests).
    static bool Load(const std::string& configDir, const std::vector<std::string>& overrides);
    // $XDG_CONFIG_HOME/emberwatch, else ~/.config/emberwatch.
    static std::string DefaultConfigDir();

    static std::string GetString(std::string_view key);
    static bool GetBool(std::string_view key);
    static int GetInt(std::string_view key);
    static double GetDouble(std::string_view key);
    // The seed setting; nullopt when it is empty (seed from the clock).
    static std::optional<std::uint64_t> Seed();

    // Validated like an override; false (and a message) when refused.
    static bool Set(std::string_view key, const std::string& value);
    static void ResetToDefaults();

    static bool IsKnown(std::string_view key);
    // Secret values are never written to the log, to messages or to the created file.
    static bool IsSecret(std::string_view key);
    static std::vector<std::string> Keys();
    static std::string DefaultOf(std::string_view key);
};

}  // namespace eng
