/*
 * Works out from the save's wave counters which section a mode is in, whether it is open and which
 * battle a start plays, and turns a recovery moment into stamina points. BattleIndex builds on
 * Progress and SectionOf before it asks the scene table. No function changes the record; the clock
 * and the random source come from the caller.
 */
#include "game/hub/HubCopyRules.h"

#include <algorithm>

#include "game/core/DailyRules.h"
#include "game/core/Data.h"

namespace {
constexpr int kByWaveIdFrom = 56;  // levels from here on play the WaveID of their row
}  // namespace

int HubCopyRules::Progress(const PlayerInfo& p, ClassEnum::GameType mode) {
    switch (mode) {
        case ClassEnum::GameType::Start:
            return p.wave;
        case ClassEnum::GameType::True:
            return p.trueWave;
        case ClassEnum::GameType::Hero:
            return p.herowave;
        default:
            return 0;
    }
}

int HubCopyRules::SectionOf(int progress) {
    // Rounds up: 11 gives 21 / 11 = 1 and 12 gives 22 / 11 = 2, while 0 gives 0 and is raised to
    // 1.
    return std::max(1, (progress + kLevelsPerSection - 1) / kLevelsPerSection);
}

int HubCopyRules::UnlockWave(ClassEnum::GameType mode, int section) {
    if (mode == ClassEnum::GameType::Hero) return kLevelsPerSection * section;
    if (mode == ClassEnum::GameType::True) return section == 1 ? 6 : kLevelsPerSection * section - 5;
    return 0;
}

bool HubCopyRules::SectionOpen(const PlayerInfo& p, ClassEnum::GameType mode, int section) {
    // The lock compares the normal wave in each mode, so True section 2 opens at normal wave 17
    // and Hero section 2 at 22.
    return p.wave >= UnlockWave(mode, section);
}

int HubCopyRules::BattleIndex(const PlayerInfo& p, ClassEnum::GameType mode, int chosenLevel,
                              const RandomSource& random) {
    using ClassEnum::GameType;
    if (mode == GameType::Hero) {
        // A Hero wave of 15 is in section 2, so it plays 22 - 10 = 12, that section's first level.
        if (p.herowave <= kByWaveIdFrom) return SectionOf(p.herowave) * kLevelsPerSection - 10;
        return random ? random(1, kByWaveIdFrom) : 1;
    }
    if (mode != GameType::Start && mode != GameType::True) return 0;
    const int level = chosenLevel > 0 ? chosenLevel : Progress(p, mode);
    if (level < kByWaveIdFrom) return level;
    // Past the table's end the level keeps its own number, as a level below 56 does.
    const ::SceneData* row = Data::GetSceneData(level);
    return row ? row->WaveID : level;
}

int HubCopyRules::HeroShown(const PlayerInfo& p, int section, int maxSection) {
    // Hero wave 14 in section 2 gives 14 - 22 + 10 = 2 levels done.
    const int done = p.herowave == 1 ? 0 : p.herowave - kLevelsPerSection * section + 10;
    return std::max(section < maxSection ? kLevelsPerSection : done, 0);
}

HubCopyRules::Stamina HubCopyRules::StaminaAt(std::time_t recoverAt, std::time_t now) {
    Stamina s;
    if (now >= recoverAt) return s;
    const long long r = static_cast<long long>(recoverAt - now);
    s.full = false;
    // With 299 seconds left one point is missing, with 300 two are; a very long wait stops at 0
    // points.
    s.points = std::max(0, kMaxStamina - 1 - static_cast<int>(r / kSecondsPerPoint));
    s.timer = DailyRules::ParenMinSec(r);
    return s;
}
