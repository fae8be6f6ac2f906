#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/core/GameDB.h"

// Checks the whole content set with the game's own loaders, so what it accepts is
// what the game loads. The table checks live here; other subsystems add theirs
// (bundles, prefabs, sounds) with Register from their own files.
class ContentValidator {
public:
    struct Context {
        const GameDB& db;
    };
    using Problems = std::vector<std::string>;
    using Check = std::function<void(const Context&, Problems&)>;

    // Adds a named check; returns true so it can initialise a static.
    static bool Register(std::string name, Check check);
    // Runs every check on a loaded asset; each problem names its list and row.
    static Problems Run(const GameDB& db);
    // Loads the configuration resource (reporting what the reader refused) and runs every check.
    static Problems RunOnResource(const std::string& resourcePath = GameDB::kResourcePath);
    static std::vector<std::string> CheckNames();
};
