/*
 * Turns an item's id and level into what the game shows and sums: names, bonus percentages, combat
 * power and battle totals per kind. The numbers come from the id's row in Data, scaled by level,
 * and an id without a row counts as zero. Nothing is kept between calls except the Chinese name
 * table.
 */
#include "game/arsenal/EquipItem.h"

#include <cstdio>
#include <map>

#include "game/core/Data.h"

namespace {
constexpr const char* kWords[EquipItem::kKinds] = {"Hp", "Power", "Crit", "Clip", "Gold", "Dodge"};
constexpr STR kBonusNames[EquipItem::kKinds] = {STR::HP,   STR::Damage, STR::CritDamage,
                                                STR::Clip, STR::COIN,   STR::Defence};
// Tier words (common, fine, rare, legendary) and the kind's object.
constexpr const char* kTierWords[EquipItem::kTiers] = {"普通", "精良", "稀有", "传奇"};
constexpr const char* kKindObjects[EquipItem::kKinds] = {"头盔", "弹药", "瞄准镜", "弹夹", "徽章", "军靴"};

const std::map<std::string, std::string>& ChineseNames() {
    // Filled on the first call: each key is a kind word plus a tier, so "Hp1" maps to 普通头盔. A key
    // has to match the row's EquipName exactly, or DisplayName falls back to the EquipName.
    static const std::map<std::string, std::string> names = [] {
        std::map<std::string, std::string> m;
        for (int kind = 0; kind < EquipItem::kKinds; ++kind)
            for (int jie = 1; jie <= EquipItem::kTiers; ++jie)
                m[std::string(kWords[kind]) + std::to_string(jie)] =
                    std::string(kTierWords[jie - 1]) + kKindObjects[kind];
        return m;
    }();
    return names;
}
}  // namespace

const char* EquipItem::KindWord(int kind) {
    return kind >= 0 && kind < kKinds ? kWords[kind] : "";
}

STR EquipItem::BonusName(int kind) {
    return kind >= 0 && kind < kKinds ? kBonusNames[kind] : STR::HP;
}

std::string EquipItem::DisplayName(const std::string& equipName, const std::string& language) {
    if (language != "CH") return equipName;
    auto it = ChineseNames().find(equipName);
    return it == ChineseNames().end() ? equipName : it->second;
}

float EquipItem::Bonus(int id, int level) {
    const EquipData* row = Data::GetEquipData(id);
    // The result is already in percent: an Add of 0.5 at level 7 gives 3.5, which BonusText prints
    // as "+3.50%".
    return row ? row->Add * static_cast<float>(level) : 0.0f;
}

std::string EquipItem::BonusText(int id, int level) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "+%.2f%%", static_cast<double>(Bonus(id, level)));
    return buf;
}

int EquipItem::CombatPower(int id, int level) {
    const EquipData* row = Data::GetEquipData(id);
    return row ? row->Rate * level : 0;
}

int EquipItem::EquippedLevel(const ::PlayerInfo& info, size_t i) {
    return i < info.EquipLevelList.size() ? info.EquipLevelList[i] : 0;
}

float EquipItem::KindTotal(const ::PlayerInfo& info, int kind) {
    float total = 0;
    for (size_t i = 0; i < info.EquipList.size(); ++i) {
        const int id = info.EquipList[i];
        if (KindOf(id) != kind) continue;  // empty slots (0) have no kind
        const EquipData* row = Data::GetEquipData(id);
        if (!row) continue;
        // Items of one kind add up, and the division by 100 makes a fraction: an Add of 0.5 at
        // level 20 contributes 0.10.
        total += row->Add * static_cast<float>(EquippedLevel(info, i)) / 100.0f;
    }
    return total;
}
