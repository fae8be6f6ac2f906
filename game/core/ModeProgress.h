#pragma once
#include "game/core/ClassEnum.h"
#include "game/core/PlayerInfo.h"

// The progress of the Hero and True modes after a won battle (the normal mode's
// is the section progress of GameMananger::ApplyBattleResult). Without it both
// modes would stay at their first section for ever.
class ModeProgress {
public:
    // A Hero run that ended (its last level, a multiple of 15) opens the next
    // Hero section's first level (the second hub starts Hero runs at
    // 11 x section - 10); a True victory on the newest True level opens the next.
    static void Advance(::PlayerInfo& p, ClassEnum::GameType type, int sceneIndex, int selectWave);
};
