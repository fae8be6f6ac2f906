#pragma once
#include <array>
#include <vector>

#include "game/core/DailyRules.h"

// The offer of the daily gun build: six guns drawn by grade weights. Every
// fifth roll in a row without a grade-4 gun forces one into the offer.
class BuildGunPool {
public:
    static constexpr int kPoolSize = 6;
    static constexpr int kForcedAfter = 5;  // rolls without a grade-4 gun
    static constexpr int kModels = 20;      // gun ids 1..20, the fallback draw

    // Gun ids of grades 1..4 in table order (index grade − 1).
    std::array<std::vector<int>, 4> byGrade;
    // Draw weights of grades 1..4.
    std::array<int, 4> weights{};

    // Sorts the gun table by grade; other grades are left out.
    void FillFromTable();
    // Draws a new offer into pool, counting the roll in refreshTime (reset by
    // a grade-4 gun). Without a forced offer the six ids are distinct; the
    // forced grade-4 gun is one the offer does not hold yet while there is one.
    void Roll(std::vector<int>& pool, int& refreshTime, RandomSource& random) const;

    // Every id of ids is in pool (true for no ids).
    static bool IsGunAllInPool(const std::vector<int>& ids, const std::vector<int>& pool);

private:
    int DrawOne(const std::vector<int>& pool, int& refreshTime, RandomSource& random) const;
    void ForceGradeFour(std::vector<int>& pool, RandomSource& random) const;
};
