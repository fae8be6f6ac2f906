/*
 * Makes ranking profiles: Local takes a Fresh one and overwrites its name and state, so the other
 * fields keep their Fresh values.
 */
#include "game/core/RankData.h"

#include <cstdio>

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

std::string RankData::StateOfCountry(int country) {
    // Only the first number is padded: country 12 gives "_0012_13".
    char name[32];
    std::snprintf(name, sizeof name, "_%04d_%d", country, country + 1);
    return name;
}

RankData RankData::Local(const std::string& playerName, int country) {
    RankData r = Fresh();
    r.name = playerName;
    r.state = StateOfCountry(country);
    return r;
}
