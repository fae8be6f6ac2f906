#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The program's settings: settings.json in the config folder (written with the
// defaults on first run) and then "--set key=value" overrides on top. A value
// that does not check, an unknown key or an unreadable file is reported with
// a clear message and the default stays in force: the program always starts.
//
// The engine's own keys and defaults:
//   data_dir          ""            persistent data folder ("" = XDG data home + "/emberwatch")
//   ads.mode          "ready"       the stand-in adverts: ready | unavailable | failing | closed
//   ads.video_seconds 5             real seconds a stand-in advert lasts (0..3600)
//   reachable         true          whether the network counts as reachable
//   language          ""            system language name to report ("" = from the machine)
//   deeplink          ""            link the deep-link plugin answers with
//   seed              ""            random seed ("" = from the clock)
//   log_file          ""            also write the log to this file
//   app_version       "1.0.0"       application version reported to servers
//   device_id         ""            device id ("" = derived from the machine)
//   advertising_id    ""            advertising id ("" = derived from the machine)
// A game adds its own with Register before the settings are loaded.
class Settings {
public:
    // How a value is checked, and the canonical text it is kept as.
    enum class Kind {
        Text,      // any text without control characters
        Path,      // the same, for a file or folder
        Bool,      // true/false, 1/0, yes/no, on/off, kept as "true" or "false"
        Number,    // a finite number from min to max
        Choice,    // one of choices
        Host,      // host, host:port or http(s)://host[:port], lower-cased
        Url,       // an http:// or https:// address
        LowerHex,  // exactly length lowercase hexadecimal digits
        HexBytes,  // length bytes as hexadecimal digits, kept lower-case
        Ascii,     // exactly length printable ASCII characters, no spaces
        Seed,      // a whole number 0 or above, or empty
    };
    struct Spec {
        std::string key;
        Kind kind = Kind::Text;
        std::string def;
        std::vector<std::string> choices = {};
        double min = 0, max = 0;
        int length = 0;
        // Never written to the log, to messages or to the created file.
        bool secret = false;
    };
    // Adds settings beside the engine's (a game registers its own at start-up,
    // before Load). A key given again replaces the earlier one; either way its
    // default is in force. Returns true, so a registration can stand as a static.
    static bool Register(const std::vector<Spec>& specs);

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
    static bool IsSecret(std::string_view key);
    // Every key, the engine's first and then the registered ones in their order.
    static std::vector<std::string> Keys();
    static std::string DefaultOf(std::string_view key);
};

}  // namespace eng
