#include "game/arsenal/BuildGunPool.h"

#include <algorithm>

#include "game/core/Data.h"

namespace {
bool Holds(const std::vector<int>& pool, int id) {
    return std::find(pool.begin(), pool.end(), id) != pool.end();
}
}  // namespace

void BuildGunPool::FillFromTable() {
    for (auto& grade : byGrade) grade.clear();
    for (const GunData& row : Data::SetGunData())
        if (row.Grade >= 1 && row.Grade <= 4) byGrade[row.Grade - 1].push_back(row.ID);
}

bool BuildGunPool::IsGunAllInPool(const std::vector<int>& ids, const std::vector<int>& pool) {
    return std::all_of(ids.begin(), ids.end(), [&](int id) { return Holds(pool, id); });
}

namespace {
// One of the ids not on offer yet, each as likely (0 when there is none).
int PickNotHeld(const std::vector<int>& ids, const std::vector<int>& pool, RandomSource& random) {
    std::vector<int> free;
    for (int id : ids)
        if (!Holds(pool, id)) free.push_back(id);
    return free.empty() ? 0 : free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))];
}
}  // namespace

int BuildGunPool::DrawOne(const std::vector<int>& pool, int& refreshTime, RandomSource& random) const {
    int total = 0;
    for (int w : weights) total += w;
    int r = random.Range(0, total);
    for (int g = 0; g < 4; ++g) {
        // A grade whose guns are all on offer passes the draw on to the next one.
        if (r < weights[g] && !IsGunAllInPool(byGrade[g], pool)) {
            if (g == 3) refreshTime = 0;
            return PickNotHeld(byGrade[g], pool, random);
        }
        r -= weights[g];
    }
    std::vector<int> models;
    for (int id = 1; id <= kModels; ++id) models.push_back(id);
    return PickNotHeld(models, pool, random);
}

void BuildGunPool::ForceGradeFour(std::vector<int>& pool, RandomSource& random) const {
    const std::vector<int>& four = byGrade[3];
    if (pool.empty() || four.empty()) return;
    // A grade-4 gun the offer already holds is the forced one; otherwise one
    // it does not hold replaces a random entry, so no gun is offered twice.
    if (std::any_of(four.begin(), four.end(), [&](int id) { return Holds(pool, id); })) return;
    const int at = random.Range(0, static_cast<int>(pool.size()));
    pool[at] = four[random.Range(0, static_cast<int>(four.size()))];
}

void BuildGunPool::Roll(std::vector<int>& pool, int& refreshTime, RandomSource& random) const {
    refreshTime += 1;
    pool.clear();
    for (int i = 0; i < kPoolSize; ++i) pool.push_back(DrawOne(pool, refreshTime, random));
    if (refreshTime >= kForcedAfter) {
        ForceGradeFour(pool, random);
        refreshTime = 0;
    }
}
