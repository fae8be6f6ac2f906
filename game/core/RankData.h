#pragma once
#include <string>

// The player's ranking profile, kept in the save.
struct RankData {
    std::string gameID;
    std::string equipmentID;
    std::string name;
    float power = 0;
    std::string state;
    int rank = 0;

    // A new profile: "VZ", a random "player" name, the first rank badge.
    static RankData Fresh();
};
