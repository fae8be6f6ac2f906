#include "game/core/ModeProgress.h"

#include <algorithm>

#include "game/core/GameLimits.h"

namespace {
constexpr int kHeroRunEnd = 15;  // a Hero run ends on a level that is a multiple of this
constexpr int kHeroSection = 11;
constexpr int kMaxWave = GameLimits::kMaxWave;
}  // namespace

void ModeProgress::Advance(::PlayerInfo& p, ClassEnum::GameType type, int sceneIndex, int selectWave) {
    if (type == ClassEnum::GameType::Hero && sceneIndex > 0 && sceneIndex % kHeroRunEnd == 0) {
        const int section = std::max(1, (p.herowave + kHeroSection - 1) / kHeroSection);
        p.herowave = std::min(kMaxWave, section * kHeroSection + 1);
    }
    if (type == ClassEnum::GameType::True && selectWave == p.trueWave && p.trueWave < kMaxWave)
        p.trueWave += 1;
}
