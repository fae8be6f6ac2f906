#pragma once
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ClassEnum.h"
#include "game/core/GameLimits.h"
#include "game/core/PlayerInfo.h"
#include "game/core/STR.h"
#include "game/core/services/HubLinks.h"

// The rules both hub classes share: which section a level is in, the progress
// lists of the save (made long enough before they are read), the milestone
// rewards, the level-to-scene mapping, the arrows' states, and the gun upgrade
// of the hubs' gun lists. Plain functions on the save record, so they are
// tested without a scene.
class HubRules {
public:
    static constexpr int kLevelsPerSection = 15;
    static constexpr int kSceneRows = 75;

    // A milestone reward that is reached and not yet claimed.
    struct SectionReward {
        int section = 0;  // from 1
        bool hard = false;
        int milestone = 0;  // 1..3
        ClassEnum::eRewardType kind = ClassEnum::eRewardType::Gold;
        int amount = 0;
        int bit = 0;  // its bit in SectionReward
    };
    // Shown (true), hidden (false) or left as it is (no value).
    struct Arrows {
        std::optional<bool> R, L;
    };

    // The section that holds a level: levels 1..15 are section 1. Never below 1.
    static int SectionOfWave(int wave);
    // The scene row a level plays: rows 1..75 in turn (76 plays row 1, 150 row 75).
    static int SceneRowOfLevel(int level);
    // GetWave: the next level of the section, counted over all sections.
    static int GetWave(PlayerInfo& p, int section);
    // GetWaveInSection: a section's progress, 1 (nothing done) to 16.
    static int GetWaveInSection(PlayerInfo& p, bool isHard, int section);
    // GetIsGetScetionReward: the claimed bits of a section.
    static int GetIsGetScetionReward(PlayerInfo& p, int section);
    // The one reward to grant at this hub entry: the highest section first,
    // its lowest milestone first; Hard rewards only when no normal one waits.
    static std::optional<SectionReward> PendingSectionReward(PlayerInfo& p);
    // Marks the reward claimed.
    static void Claim(PlayerInfo& p, const SectionReward& r);
    // The bits of the three milestones of the card: normal 2, 4, 8; Hard 16, 32, 64.
    static int MilestoneBit(bool hard, int milestone);
    static Arrows LRButtonStateSet(int section, int maxSection);
    // The "id" of the stage_start event: "简单{0}" for the normal mode, "困难{0}" otherwise.
    static std::string StageStartId(ClassEnum::GameType type, int wave);
    // "Lv:{0}" with the levels done.
    static std::string LevelsDoneText(int progress);

    // ---- the store's offers ----

    // The store's limits: uses per period and the period in seconds.
    struct StoreLimits {
        int maxFreeGold = 2;
        int maxAdDiamond = 6, adDiamondPeriod = 1800;
        int maxAdBox = 3, adBoxPeriod = 3600;
        int maxFreeDiamond = 1, freeDiamondPeriod = 10800;
    };
    // Some store offer is still to be had at `now`: a free gold claim, the free
    // legendary chest, or an advert diamond, advert chest or free diamond use
    // not spent in its period. An unreadable period mark counts as long ago.
    static bool StoreOffersLeft(const PlayerInfo& p, const StoreLimits& limits, std::time_t now);

    // ---- gun upgrades ----

    // Guns are raised by gold and fragments while their level is at most this.
    static constexpr int kLastUpgradableLevel = GameLimits::kGunLevels - 1;
    // GetUpDebris: the fragments a gun needs to reach level lv (1 for the first
    // level, 4 for the second and below, 5 from the third on).
    static int GetUpDebris(int lv);
    // The gold the next level of a gun at level lv costs.
    static int UpgradeCost(int lv) { return 100 * (lv + 1); }
    // Why an upgrade is refused; None when it may go ahead.
    enum class GunUpgradeRefusal { None, Gold, Fragments, LevelMax };
    static GunUpgradeRefusal CheckGunUpgrade(const PlayerInfo& p, const ClassEnum::WeaponData& w);
    // The tip of a refusal: the level cap first, then gold short, then fragments.
    static STR RefusalTip(GunUpgradeRefusal why);
    // Spends the fragments and gold of one level, raises the gun and adds the
    // gold to the combat power; returns the refusal and changes nothing when refused.
    static GunUpgradeRefusal UpgradeGun(PlayerInfo& p, ClassEnum::WeaponData& w);
    // The gun whose id this is among the owned ones; null when not owned.
    static ClassEnum::WeaponData* OwnedGun(PlayerInfo& p, int id);
    static const ClassEnum::WeaponData* OwnedGun(const PlayerInfo& p, int id);
    // The owned guns by grade, highest first, within a grade by level, highest
    // first, and then by id, so the list never reorders between rebuilds.
    static void SortGuns(std::vector<ClassEnum::WeaponData>& guns);
};
