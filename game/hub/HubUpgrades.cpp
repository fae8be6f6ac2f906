/*
 * Prices, checks and displays the gold upgrades, and applies the side effects they share on
 * difficulty and the daily task. StatLevel and ArmourLevel give direct access to the levels in the
 * save, so a buyer checks and prices first and raises the level last. No gold is taken here; that
 * is left to the caller. Recovery moments are kept as text and parsed on each use.
 */
#include "game/hub/HubUpgrades.h"

#include <charconv>

#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/Saturating.h"

namespace {
std::vector<int>& StatList(PlayerInfo& p, HubUpgrades::Stat s) {
    return s == HubUpgrades::Stat::Clip ? p.WeaponLevelBulletList : p.WeaponLevelDamageList;
}

}  // namespace

int& HubUpgrades::StatLevel(PlayerInfo& p, Stat s, int gunId) {
    std::vector<int>& list = StatList(p, s);
    // Gun ids count from 1, so gun 4 uses entry 3 and a two-entry list grows to four. An id below
    // 1 falls back to the first entry. The returned reference holds only until the list grows
    // again.
    const size_t index = gunId < 1 ? 0 : static_cast<size_t>(gunId - 1);
    if (list.size() <= index) list.resize(index + 1, 0);
    return list[index];
}

int HubUpgrades::StatPrice(const GunData& g, Stat s, int level) {
    return s == Stat::Clip ? g.Money + g.MoneyAdd * level : g.DamageMoney + g.DamageMoneyAdd * level;
}

HubUpgrades::Refusal HubUpgrades::CheckStat(const PlayerInfo& p, const GunData& g, Stat s, int level) {
    // The cap comes before the gold, so a finished stat reports LevelMax even to a player who is
    // short of gold.
    if (level >= kStatLevels) return Refusal::LevelMax;
    if (p.gold < StatPrice(g, s, level)) return Refusal::Gold;
    return Refusal::None;
}

int* HubUpgrades::ArmourLevel(PlayerInfo& p, int i) {
    if (i == 1) return &p.HelmetLevel;
    if (i == 2) return &p.ArmorLevel;
    return nullptr;
}

const ArmorData* HubUpgrades::ArmourRow(int i) {
    const std::vector<ArmorData>& rows = Data::ArmorData();
    // Testing i < 1 first keeps a negative number from turning into a huge index in the cast.
    if (i < 1 || static_cast<size_t>(i) > rows.size()) return nullptr;
    return &rows[static_cast<size_t>(i - 1)];
}

HubUpgrades::ArmourView HubUpgrades::ArmourRowView(const ArmorData& row, int level) {
    ArmourView v;
    v.level = "Lv" + std::to_string(level);
    // The bar is the health gained as a share of 200: level 10 with Hp 5 gives 50 / 200 = 0.25.
    v.bar = static_cast<float>(level * row.Hp) / 200.0f;
    v.price = level < kPriceShownBelow ? std::to_string(ArmourPrice(row, level)) : "MAX";
    v.health = "HP+" + std::to_string(level * row.Hp);
    return v;
}

std::string HubUpgrades::ShortFigure(float v) {
    char buf[32];
    // to_chars writes no terminating zero, so the string must end at r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string HubUpgrades::TalentValue(int index, const TalentData& row, int level) {
    // At level 5 with Add 1 this shows 2.5, where the other rows would show 5.
    if (index == 5) return ShortFigure(static_cast<float>(level * row.Add) * 0.5f);
    return std::to_string(level * row.Add);
}

std::string HubUpgrades::TalentLabel(const std::string& shown, const std::string& value) {
    // Without a colon find returns npos and substr takes the whole caption.
    return shown.substr(0, shown.find(':')) + ": +" + value + "%";
}

float HubUpgrades::ReduceDiff(float initDiff, const DiffData& d) {
    if (initDiff > d.RLimit) initDiff -= d.LevelUpReduce;
    // Catches a step that overshoots: with floor 1.0 and step 0.25, 1.125 drops to 0.875 and is
    // set back to 1.0. A factor already under the floor is raised to it.
    if (initDiff <= d.RLimit) initDiff = d.RLimit;
    return initDiff;
}

bool HubUpgrades::CountUpgrade(PlayerInfo& p, std::vector<int>& miss, const std::vector<MissionData>& tasks) {
    // The count rises before the early returns, so upgrades are recorded even when the task is
    // missing or done. With Target 3 the third call returns true and the fourth finds the entry at
    // 1 and returns false.
    p.UpgradeTime = SaturatingAdd(p.UpgradeTime, 1);
    const size_t k = kUpgradeTask;
    if (miss.size() <= k || tasks.size() <= k || miss[k] != 0) return false;
    if (p.UpgradeTime < tasks[k].Target) return false;
    miss[k] = 1;
    return true;
}

float HubUpgrades::JiSizeWidth(float width, const std::string& index) {
    // A plate of 72 shrinks to 36 for "1" and goes back to 72 for "2"; a second "2" finds 72 above
    // the limit and leaves it.
    if (index == "1" && width >= 70) return 36;
    if (index != "1" && width <= 70) return 2 * width;
    return width;
}

std::string HubUpgrades::RecoverSooner(const std::string& recoverTime, std::time_t now) {
    // Full stamina due in 12 minutes becomes due in 7. An unreadable moment ends up five minutes
    // ago, which StaminaDue treats as reached.
    return DateText::Format(DateText::Parse(recoverTime).value_or(now) - 5 * 60);
}

bool HubUpgrades::StaminaDue(const std::string& recoverTime, std::time_t now) {
    const std::optional<std::time_t> at = DateText::Parse(recoverTime);
    return !at || now >= *at;
}
