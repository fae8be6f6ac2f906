#pragma once
#include <string>
#include <vector>

// The content the game cannot run a single frame without: the configuration
// tables, the hub scene and the hub's prefab. Anything else that is missing is
// named in the log and the game goes on without it.
class EssentialContent {
public:
    // What is missing, one line each; empty when all is there.
    static std::vector<std::string> Missing(bool tablesLoaded);
    // Ends the program (through the engine's fatal log) when something is missing.
    static void Require(bool tablesLoaded);
};
