#pragma once
#include <algorithm>
#include <climits>

#include "game/core/TableRows.h"

// How far the rules of the game let a player go. Each rule that stops at one of
// these reads it from here, and so does the save loader, which brings a loaded
// save back within them: the limit is written once. Limits that follow from the
// configuration tables (ids, row counts, a table's own maxima) are read from the
// tables instead.
struct GameLimits {
    // The level flow stops raising the newest level of any mode here.
    static constexpr int kMaxWave = 500;
    // Stamina points when full; the stamina panes refill to this.
    static constexpr int kFullStamina = 10;
    // Gun levels: upgrades stop once a gun has passed level 50.
    static constexpr int kGunLevels = 51;
    // The clip and damage levels of a gun.
    static constexpr int kStatLevels = 20;
    // The helmet and body-armour levels.
    static constexpr int kArmourLevels = 100;
    // Equipment levels; a merge past this raises the tier instead.
    static constexpr int kEquipLevels = 100;
    // The equipped set and the bag.
    static constexpr int kEquipSlots = 5;
    static constexpr int kBagCells = 19;
    // The aiming sensitivity slider's steps.
    static constexpr int kSensitivitySteps = 20;
    // Flags of the local leaderboard.
    static constexpr int kCountryFlags = 42;
    // Adverts counted towards the ad value report at most.
    static constexpr int kAdCount = 100;
    // The daily gun build's last step (-1: none, 1: preparing, 2: building).
    static constexpr int kBuildSteps = 2;
    // The highest level of a talent. The first hub's talent panel sets no cap
    // of its own: a talent goes as high as its price and its bonus can still be
    // counted, so the level below the top is the last one for sale.
    static int TopTalentLevel(const TalentData& row) {
        int top = INT_MAX;
        if (row.AddMoney > 0) top = std::min(top, (INT_MAX - std::max(0, row.Money)) / row.AddMoney + 1);
        if (row.Add > 0) top = std::min(top, INT_MAX / row.Add);
        return top;
    }
    // A section of the level flow holds 15 levels; its progress runs from 1 to
    // 16, 16 once every level is won, and its current stage from 1 to 15.
    static constexpr int kSectionLevels = 15;
    static constexpr int kSectionProgress = kSectionLevels + 1;
};
