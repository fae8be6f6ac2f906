#pragma once
#include <string>

namespace eng {

// What the game asks of the machine it runs on. Values given in the settings
// win over what the machine says, so tests and players can pin them.
class Platform {
public:
    // Opens an http or https address in the desktop's browser: the opener is
    // started with an argument vector (no shell), so nothing in the address
    // is ever run. false (and a message) for any other address or when the
    // opener cannot be started.
    static bool OpenUrl(const std::string& url);
    // The program given the address as its one argument (tests); "" = xdg-open.
    static void SetUrlOpener(std::string program);

    // The system language's name as the game expects it: "English",
    // "ChineseSimplified", "ChineseTraditional", "French", ... or "Unknown".
    // The setting language wins; else the locale (LC_ALL, LC_MESSAGES, LANG).
    static std::string SystemLanguage();
    // Maps a locale name such as "zh_CN.UTF-8" to a language name.
    static std::string LanguageFromLocale(const std::string& locale);

    // A stable id of this machine (setting device_id, else an MD5 of the
    // machine id, so the raw id never leaves the machine).
    static std::string DeviceId();
    // The advertising id in its usual 8-4-4-4-12 form (setting
    // advertising_id, else derived from the machine like the device id).
    static std::string AdvertisingId();
    static std::string AppVersion();
    // The setting reachable (tests switch it).
    static bool IsReachable();
};

}  // namespace eng
