#pragma once
#include <ctime>
#include <string>
#include <vector>

#include "game/core/GameLimits.h"
#include "game/core/PlayerInfo.h"
#include "game/core/Saturating.h"
#include "game/core/TableRows.h"

// The gold upgrades the hubs sell beside the gun levels: a gun's clip and
// damage levels, the helmet and body-armour levels and the talents, with the
// difficulty drop and the task count every upgrade brings. Plain functions on
// the save record and the table rows, so they are tested without a scene.
class HubUpgrades {
public:
    // ---- clip and damage of a gun ----
    static constexpr int kStatLevels = GameLimits::kStatLevels;  // the last level of either
    enum class Stat { Clip, Damage };
    // The buttons' numbers: 1 is the clip, any other the damage.
    static Stat StatOf(int i) { return i == 1 ? Stat::Clip : Stat::Damage; }
    // The stat level of gun `gunId`; the save's list is padded with 0 up to that
    // gun first, as an older save may hold fewer entries than there are guns.
    static int& StatLevel(PlayerInfo& p, Stat s, int gunId);
    static int StatPrice(const GunData& g, Stat s, int level);
    enum class Refusal { None, LevelMax, Gold };
    static Refusal CheckStat(const PlayerInfo& p, const GunData& g, Stat s, int level);

    // ---- helmet and body armour ----
    static constexpr int kArmourLevels = GameLimits::kArmourLevels;  // the last level of either
    static constexpr int kPriceShownBelow = 500;                     // from here the price reads "MAX"
    // 1 is the helmet, 2 the body armour; null for anything else.
    static int* ArmourLevel(PlayerInfo& p, int i);
    // The table row of armour i (the helmet is the first row); null when missing.
    static const ArmorData* ArmourRow(int i);
    static int ArmourPrice(const ArmorData& row, int level) {
        return SaturatingAdd(row.Upgrade, SaturatingMul(level, row.PriceAdd));
    }
    // What an armour row shows at a level: "Lv"+L, the bar, the price and "HP+"+health.
    struct ArmourView {
        std::string level, price, health;
        float bar = 0;
    };
    static ArmourView ArmourRowView(const ArmorData& row, int level);

    // ---- talents ----
    static int TalentPrice(const TalentData& row, int level) {
        return SaturatingAdd(row.Money, SaturatingMul(level, row.AddMoney));
    }
    // The bonus a talent row shows; the sixth row (index 5) counts half.
    static std::string TalentValue(int index, const TalentData& row, int level);
    // The row's label: its caption up to the first ":" (all of it when it has
    // none), then ": +value%". Redrawing keeps the caption, so it never grows.
    static std::string TalentLabel(const std::string& shown, const std::string& value);

    // ---- what every upgrade brings ----
    // The difficulty factor after an upgrade: one step down, never below the floor.
    static float ReduceDiff(float initDiff, const DiffData& d);
    // The daily upgrade task is the fourth task row, the counter entry of the same index.
    static constexpr int kUpgradeTask = 3;
    // Counts an upgrade; true when that completes the daily upgrade task (its
    // counter entry turns 1 and is not turned again).
    static bool CountUpgrade(PlayerInfo& p, std::vector<int>& miss, const std::vector<MissionData>& tasks);

    // A figure in its shortest form: 2.5 reads "2.5", 10 reads "10".
    static std::string ShortFigure(float v);

    // ---- small layout and stamina rules ----
    // SetJiSize: a section digit "1" narrows a wide plate to 36, any other digit
    // widens a narrow one to twice its width.
    static float JiSizeWidth(float width, const std::string& index);
    static constexpr int kFullStamina = GameLimits::kFullStamina;
    // The moment of full stamina five minutes sooner (one point bought); an
    // unreadable moment counts as now.
    static std::string RecoverSooner(const std::string& recoverTime, std::time_t now);
    // The stamina is full again once its moment has come; an unreadable moment has.
    static bool StaminaDue(const std::string& recoverTime, std::time_t now);
};
