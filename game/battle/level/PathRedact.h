#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "game/core/ClassEnum.h"

// A post on the player's path. Its node's local position (in the path holder's
// frame) is where the player runs to, its world rotation where the view turns.
class PathRedact : public eng::Behaviour {
public:
    ClassEnum::PlayerRunType PlayerRunType = ClassEnum::PlayerRunType::Walk;
    // The player stops here, and the next wave opens halfway through the run to it.
    bool ActiveWave = false;
    bool IsNov = false;

    static void Fields(eng::FieldList<PathRedact>& f) {
        EW_FIELDS(f, PathRedact, PlayerRunType, ActiveWave, IsNov);
    }
};
