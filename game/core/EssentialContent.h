#pragma once
#include <string>
#include <vector>

#include "game/core/GameDB.h"

// The content the game cannot run a single frame without: the configuration
// tables (with the texts, the guns and the levels among them), the scenes every
// run passes through (hub, loading, result) and the hub's prefab. Anything else
// that is missing is named in the log and the game goes on without it.
class EssentialContent {
public:
    // What is missing, one line each; empty when all is there. db is the loaded
    // configuration asset, null when it did not load.
    static std::vector<std::string> Missing(const GameDB* db);
    // Ends the program (through the engine's fatal log) when something is missing.
    static void Require(const GameDB* db);
};
