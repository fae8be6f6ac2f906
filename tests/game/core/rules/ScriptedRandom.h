#pragma once
#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "game/core/DailyRules.h"

namespace rules_test {

// Hands out the listed whole draws in order (kept inside the asked range),
// then the lower bound, and keeps the bounds it was asked for. Real draws give
// their lower bound.
struct ScriptedRandom : RandomSource {
    std::deque<int> ints;
    std::vector<std::pair<int, int>> asked;
    int Range(int min, int max) override {
        asked.emplace_back(min, max);
        if (ints.empty()) return min;
        const int v = ints.front();
        ints.pop_front();
        return std::clamp(v, min, std::max(min, max - 1));
    }
    float Range(float min, float) override { return min; }
};

}  // namespace rules_test
