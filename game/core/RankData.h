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
    // The profile icon that shows the same country as flag `country` of the
    // local board ("_0005_6" for flag 5): the two lists are in one order.
    static std::string StateOfCountry(int country);
    // The profile a new player starts with: the local board's name and flag.
    static RankData Local(const std::string& playerName, int country);
};
