/*
 * Maps sound ids to clip names and back through one table, in which a name's position plus
 * kDBMusicFirst is its id.
 */
#include "game/core/DBMusic.h"

namespace {
// Must keep the enum's order without gaps: entry 16, "GameStart", answers for id 100016. With too
// few names the last entries would be null, and the search by name would compare against them.
constexpr const char* kNames[kDBMusicCount] = {
    "Upgrade",      "Failure",      "BulletFly",
    "HitDie",       "Clik",         "Headshot",
    "Victory",      "Run",          "A3",
    "A5",           "A7",           "A9",
    "A11",          "A13",          "A15",
    "A17",          "GameStart",    "CutGun",
    "Hp",           "VZBg",         "Die2",
    "Die3",         "VZUiCon",      "UIBg",
    "GetMoney",     "Win",          "Unlock",
    "Spnie",        "FlashBomb",    "HitFe",
    "HuoJianBaoZa", "HuoJianHit",   "Blue",
    "ColorCompose", "Green",        "TakeUp",
    "Yellow",       "CompuseEquip", "FlyDing",
    "FeiJIFeixing", "HitFeiJi",     "BoxOpen",
    "OpenCard",     "level2card",   "level3card",
    "obtaiBox",     "Buy",          "LevelUp",
    "ChooseGun",    "RandomGun",    "RandomGunChoose",
    "Dice",         "DiceMove",     "Wheel",
    "BuildGun",
};
}  // namespace

const char* DBMusicName(DBMusic id) {
    const int i = static_cast<int>(id) - kDBMusicFirst;
    return i >= 0 && i < kDBMusicCount ? kNames[i] : "";
}

// The match is exact and case-sensitive, so "victory" finds nothing.
std::optional<DBMusic> DBMusicFromName(std::string_view name) {
    for (int i = 0; i < kDBMusicCount; ++i)
        if (name == kNames[i]) return static_cast<DBMusic>(kDBMusicFirst + i);
    return std::nullopt;
}
