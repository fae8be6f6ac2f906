/*
 * Reads and updates the save's section progress, claimed milestone rewards and gun levels. The
 * section lists are indexed by section minus one and may be shorter than the section asked for, so
 * the readers that take a changeable record also lengthen them. A reward is found by
 * PendingSectionReward and stays pending until its result is passed to Claim. Gun upgrades run
 * through CheckGunUpgrade first, so a refused one leaves the save untouched.
 */
#include "game/hub/HubRules.h"

#include <algorithm>
#include <vector>

#include "game/core/DailyRules.h"
#include "game/core/DateText.h"
#include "game/core/Saturating.h"

namespace {
using Kind = ClassEnum::eRewardType;

// One row of a reward table. The progress entry starts at 1, so reachedAt 6 means five levels
// done.
struct Milestone {
    int reachedAt;  // progress entry (levels done + 1)
    Kind kind;
    int perSection;  // amount per section number (0: a fixed amount)
    int fixed;
};
constexpr Milestone kNormal[3] = {
    {6, Kind::Diamond, 20, 0}, {11, Kind::Gold, 800, 0}, {16, Kind::AdTicket, 0, 1}};
constexpr Milestone kHard[3] = {
    {6, Kind::Diamond, 30, 0}, {11, Kind::Gold, 1200, 0}, {16, Kind::DiamondTicket, 0, 1}};

// Pads the list to `size` entries of `fill`.
void PadTo(std::vector<int>& list, int size, int fill) {
    while (static_cast<int>(list.size()) < size) list.push_back(fill);
}

// Walks from the newest section down and returns the first milestone that is reached and
// unclaimed. The record is not const because reading the claimed bits may lengthen SectionReward.
std::optional<HubRules::SectionReward> Search(PlayerInfo& p, bool hard) {
    const std::vector<int>& progress = hard ? p.SectionInfo_Hard : p.SectionInfo_Simple;
    const Milestone* table = hard ? kHard : kNormal;
    for (int s = static_cast<int>(progress.size()); s >= 1; --s) {
        const int bits = HubRules::GetIsGetScetionReward(p, s);
        // The loop bound comes from this same list, so s - 1 is inside it.
        const int have = progress[static_cast<size_t>(s - 1)];
        for (int m = 1; m <= 3; ++m) {
            const int bit = HubRules::MilestoneBit(hard, m);
            const Milestone& ms = table[m - 1];
            if ((bits & bit) || have < ms.reachedAt) continue;
            // The first normal milestone of section 3 pays 20 * 3 = 60 diamonds; a ticket has
            // perSection 0 and pays its fixed 1.
            return HubRules::SectionReward{s,  hard, m, ms.kind, ms.perSection ? ms.perSection * s : ms.fixed,
                                           bit};
        }
    }
    return std::nullopt;
}
}  // namespace

int HubRules::SectionOfWave(int wave) {
    // (wave - 1) / 15 + 1 cannot overflow at INT_MAX, as wave + 14 would.
    return wave < 1 ? 1 : (wave - 1) / kLevelsPerSection + 1;
}

int HubRules::SceneRowOfLevel(int level) {
    // Levels below 1 also pass through unchanged.
    if (level <= kSceneRows) return level;
    const int r = level % kSceneRows;
    return r == 0 ? kSceneRows : r;
}

int HubRules::GetWave(PlayerInfo& p, int section) {
    if (section < 1) section = 1;
    // New entries start at 1, so a section not seen before yields its first level: section 2 gives
    // 1 + 15 = 16.
    PadTo(p.SectionInfo_Now, section, 1);
    return p.SectionInfo_Now[static_cast<size_t>(section - 1)] + kLevelsPerSection * (section - 1);
}

int HubRules::GetWaveInSection(PlayerInfo& p, bool isHard, int section) {
    if (section < 1) section = 1;
    std::vector<int>& list = isHard ? p.SectionInfo_Hard : p.SectionInfo_Simple;
    // A list several sections short is still short after this call, yet the answer is 1, the value
    // for nothing done.
    if (static_cast<int>(list.size()) < section) {
        // One entry per call, as the progress lists grow one section at a time;
        // the normal list keeps its stage list in step.
        list.push_back(1);
        if (!isHard) p.SectionInfo_Now.push_back(1);
        return 1;
    }
    return list[static_cast<size_t>(section - 1)];
}

int HubRules::GetIsGetScetionReward(PlayerInfo& p, int section) {
    if (section < 1) return 0;
    if (static_cast<int>(p.SectionReward.size()) < section) {
        // Padding with 0 means no milestone of the new sections counts as claimed.
        PadTo(p.SectionReward, section, 0);
        return 0;
    }
    return p.SectionReward[static_cast<size_t>(section - 1)];
}

std::optional<HubRules::SectionReward> HubRules::PendingSectionReward(PlayerInfo& p) {
    // The whole normal list is searched before the Hard one, so an old normal reward comes ahead
    // of a Hard reward from a later section.
    if (auto r = Search(p, false)) return r;
    return Search(p, true);
}

void HubRules::Claim(PlayerInfo& p, const SectionReward& r) {
    GetIsGetScetionReward(p, r.section);  // pads the list
    // The OR keeps the section's other claims, and claiming twice changes nothing. The section
    // must be at least 1, since the call above does not pad for less.
    p.SectionReward[static_cast<size_t>(r.section - 1)] |= r.bit;
}

int HubRules::MilestoneBit(bool hard, int milestone) {
    // Normal milestone 3 is 2 << 2 = 8 and Hard milestone 1 is 16, so the bits of both modes share
    // one number per section without overlap.
    return (hard ? 16 : 2) << (milestone - 1);
}

// The values are in the order right, left. On the last of several sections only the left arrow
// shows; a section outside 1 to maxSection matches no case and leaves both arrows as they are.
HubRules::Arrows HubRules::LRButtonStateSet(int section, int maxSection) {
    if (section >= 2 && section == maxSection) return {false, true};
    if (section >= 2 && section < maxSection) return {true, true};
    if (section == 1 && maxSection == 1) return {false, false};
    if (section == 1 && maxSection >= 2) return {true, false};
    return {};
}

std::string HubRules::StageStartId(ClassEnum::GameType type, int wave) {
    return (type == ClassEnum::GameType::Start ? "简单" : "困难") + std::to_string(wave);
}

std::string HubRules::LevelsDoneText(int progress) {
    return "Lv:" + std::to_string(progress - 1);
}

int HubRules::GetUpDebris(int lv) {
    if (lv == 1) return 1;
    return lv >= 3 ? 5 : 4;
}

HubRules::GunUpgradeRefusal HubRules::CheckGunUpgrade(const PlayerInfo& p, const ClassEnum::WeaponData& w) {
    // A gun past the last level says so whatever the gold, rather than asking for gold it cannot use.
    if (w.lv > kLastUpgradableLevel) return GunUpgradeRefusal::LevelMax;
    if (p.gold < UpgradeCost(w.lv)) return GunUpgradeRefusal::Gold;
    // Fragments are counted for the level to be reached, gold for the current one: a gun at level
    // 1 needs 200 gold and 4 fragments.
    if (w.count < GetUpDebris(w.lv + 1)) return GunUpgradeRefusal::Fragments;
    return GunUpgradeRefusal::None;
}

STR HubRules::RefusalTip(GunUpgradeRefusal why) {
    switch (why) {
        case GunUpgradeRefusal::Gold:
            return STR::Tip_MoneyNotEnough;
        case GunUpgradeRefusal::LevelMax:
            return STR::Tip_LevelMax;
        // None would land here too, so ask for a tip only after a refusal.
        default:
            return STR::Tip_NoGunChip;
    }
}

HubRules::GunUpgradeRefusal HubRules::UpgradeGun(PlayerInfo& p, ClassEnum::WeaponData& w) {
    const GunUpgradeRefusal why = CheckGunUpgrade(p, w);
    if (why != GunUpgradeRefusal::None) return why;
    // Cost and fragments both depend on the level, so they are taken before it rises. A gun at
    // level 2 with 7 fragments and 1000 gold ends at level 3 with 2 fragments and 700 gold, and
    // the combat power grows by 300.
    const int cost = UpgradeCost(w.lv);
    w.count -= GetUpDebris(w.lv + 1);
    p.gold -= cost;
    w.lv += 1;
    p.fighting = SaturatingAdd(p.fighting, cost);
    return why;
}

// The result points into the save's own list, so changes made through it change the save.
ClassEnum::WeaponData* HubRules::OwnedGun(PlayerInfo& p, int id) {
    for (ClassEnum::WeaponData& w : p.weaponDatas)
        if (w.id == id) return &w;
    return nullptr;
}

const ClassEnum::WeaponData* HubRules::OwnedGun(const PlayerInfo& p, int id) {
    // The cast only reuses the search above, which writes nothing, and the result is const again.
    return OwnedGun(const_cast<PlayerInfo&>(p), id);
}

void HubRules::SortGuns(std::vector<ClassEnum::WeaponData>& guns) {
    std::stable_sort(guns.begin(), guns.end(),
                     [](const ClassEnum::WeaponData& a, const ClassEnum::WeaponData& b) {
                         if (a.grade != b.grade) return a.grade > b.grade;
                         if (a.lv != b.lv) return a.lv > b.lv;
                         return a.id < b.id;
                     });
}

bool HubRules::StoreOffersLeft(const PlayerInfo& p, const StoreLimits& limits, std::time_t now) {
    // RefreshLimit works out the uses that still count at this moment. Only its result is
    // compared; the save's counters and marks are not reset here.
    auto left = [now](int used, const std::string& mark, int period, int max) {
        const std::time_t m = DateText::Parse(mark).value_or(0);
        return DailyRules::RefreshLimit(used, m, period, max, now).used < max;
    };
    // Free gold and the chest are judged by the save's values alone, without a period.
    return p.FreeGoldTime < limits.maxFreeGold || !p.HaveOpenBigBox ||
           left(p.AdDiamondNum, p.LastAdDiamondTime, limits.adDiamondPeriod, limits.maxAdDiamond) ||
           left(p.AdSmallBoxNum, p.LastSmallBox, limits.adBoxPeriod, limits.maxAdBox) ||
           left(p.FreeDiamondNum, p.LastFreeDiamond, limits.freeDiamondPeriod, limits.maxFreeDiamond);
}
