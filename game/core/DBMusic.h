#pragma once
#include <optional>
#include <string_view>

// The sound ids. Each name is also the name of the sound's clip.
enum class DBMusic : int {
    Upgrade = 100000,
    Failure = 100001,
    BulletFly = 100002,
    HitDie = 100003,
    Clik = 100004,
    Headshot = 100005,
    Victory = 100006,
    Run = 100007,
    A3 = 100008,
    A5 = 100009,
    A7 = 100010,
    A9 = 100011,
    A11 = 100012,
    A13 = 100013,
    A15 = 100014,
    A17 = 100015,
    GameStart = 100016,
    CutGun = 100017,
    Hp = 100018,
    VZBg = 100019,
    Die2 = 100020,
    Die3 = 100021,
    VZUiCon = 100022,
    UIBg = 100023,
    GetMoney = 100024,
    Win = 100025,
    Unlock = 100026,
    Spnie = 100027,
    FlashBomb = 100028,
    HitFe = 100029,
    HuoJianBaoZa = 100030,
    HuoJianHit = 100031,
    Blue = 100032,
    ColorCompose = 100033,
    Green = 100034,
    TakeUp = 100035,
    Yellow = 100036,
    CompuseEquip = 100037,
    FlyDing = 100038,
    FeiJIFeixing = 100039,
    HitFeiJi = 100040,
    BoxOpen = 100041,
    OpenCard = 100042,
    level2card = 100043,
    level3card = 100044,
    obtaiBox = 100045,
    Buy = 100046,
    LevelUp = 100047,
    ChooseGun = 100048,
    RandomGun = 100049,
    RandomGunChoose = 100050,
    Dice = 100051,
    DiceMove = 100052,
    Wheel = 100053,
    BuildGun = 100054,
};

constexpr int kDBMusicFirst = 100000;
constexpr int kDBMusicCount = 55;

// The id's name ("" for a number that is no sound id).
const char* DBMusicName(DBMusic id);
// The id of a clip name; nothing for a name that is no sound.
std::optional<DBMusic> DBMusicFromName(std::string_view name);
