#include "game/core/GameSettings.h"

namespace {

using Kind = eng::Settings::Kind;

// The build's save cipher values. Tests and players who move a save between
// builds set their own through save.key / save.iv.
constexpr char kBuildSaveKey[] = "61730948";
constexpr char kBuildSaveIv[] = "a3f1097c5e2d84b6";

// Every program with the game in it (the game, its tools and tests) knows the
// game's settings before it reads a settings file.
const bool kRegistered [[maybe_unused]] = eng::Settings::Register(GameSettings::Specs());

}  // namespace

std::vector<eng::Settings::Spec> GameSettings::Specs() {
    return {
        {.key = "server.event", .kind = Kind::Host, .def = "127.0.0.1"},
        {.key = "server.rank", .kind = Kind::Host, .def = "127.0.0.1"},
        {.key = "server.push", .kind = Kind::Host, .def = "127.0.0.1"},
        {.key = "server.deeplink", .kind = Kind::Host, .def = "127.0.0.1"},
        {.key = "store_url", .kind = Kind::Url, .def = "http://127.0.0.1/store"},
        {.key = "ads.app_key", .kind = Kind::LowerHex, .def = "3f9c2a71", .length = 8},
        {.key = "save.key", .kind = Kind::Ascii, .def = kBuildSaveKey, .length = 8, .secret = true},
        {.key = "save.iv", .kind = Kind::HexBytes, .def = kBuildSaveIv, .length = 8, .secret = true},
        {.key = "hub",
         .kind = Kind::Choice,
         .def = "UiMainPanel",
         .choices = {"UiMainPanel", "UiMainPanel_Copy"}},
        {.key = "developer", .kind = Kind::Bool, .def = "false"},
    };
}

std::string GameSettings::HubPrefab() {
    return eng::Settings::GetString("hub") == "UiMainPanel_Copy" ? "Hub/UiMainPanel_Copy" : "Hub/UiMainPanel";
}
