#include "game/core/RankData.h"

#include "engine/core/Random.h"

RankData RankData::Fresh() {
    RankData r;
    r.gameID = "VZ";
    r.equipmentID = "";
    // 0..99 both included.
    r.name = "player" + std::to_string(eng::Random::Range(0, 100));
    r.power = 0;
    r.state = "_0000_1";
    r.rank = 0;
    return r;
}
