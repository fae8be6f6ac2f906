#pragma once
#include <string>

#include "game/core/GameLimits.h"
#include "game/core/PlayerInfo.h"
#include "game/core/STR.h"

// What an equipment item's id says about it. An item is one int: 4 × kind +
// tier, kinds 0..5 (health, power, crit, clip, gold, dodge), tiers (Jie) 1..4,
// so ids 1..24; 0 is an empty slot. Every reader of the equipped slots goes
// through here, so the kinds cannot drift apart between the battle, the
// settlement and the equipment screens.
class EquipItem {
public:
    enum Kind : int { Hp = 0, Power = 1, Crit = 2, Clip = 3, Gold = 4, Dodge = 5 };
    static constexpr int kKinds = 6;
    static constexpr int kTiers = 4;
    static constexpr int kMaxLevel = GameLimits::kEquipLevels;

    // True for the ids 1..24.
    static bool IsItem(int id) { return id >= 1 && id <= kKinds * kTiers; }
    // (id − 1) / 4; −1 for an id that names no item.
    static int KindOf(int id) { return IsItem(id) ? (id - 1) / kTiers : -1; }
    // id mod 4 with 0 meaning 4; 0 for an id that names no item.
    static int Jie(int id) { return IsItem(id) ? (id - 1) % kTiers + 1 : 0; }
    static int Id(int kind, int jie) { return kTiers * kind + jie; }

    // The word the kind's rows carry in their EquipName ("Hp", "Power", ...); "" outside 0..5.
    static const char* KindWord(int kind);
    // The string-table key of the kind's bonus name.
    static STR BonusName(int kind);
    // The name shown for an item: the Chinese name of a known EquipName when
    // the language is "CH", otherwise the EquipName unchanged.
    static std::string DisplayName(const std::string& equipName, const std::string& language);

    // One item's bonus in percent: the row's Add × level (0 without a row).
    static float Bonus(int id, int level);
    // The bonus as the item views show it: "+3.50%".
    static std::string BonusText(int id, int level);
    // One item's share of the combat power: the row's Rate × level.
    static int CombatPower(int id, int level);

    // The bonus total of a kind in battle, as a fraction: Add × level / 100 summed
    // over the equipped slots of that kind (single precision, in slot order).
    static float KindTotal(const ::PlayerInfo& info, int kind);
    // The level stored beside equipped slot i; 0 when the level list is short.
    static int EquippedLevel(const ::PlayerInfo& info, size_t i);
};
