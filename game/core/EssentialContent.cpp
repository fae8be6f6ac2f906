#include "game/core/EssentialContent.h"

#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "game/core/Constant.h"
#include "game/core/GameDB.h"
#include "game/core/GameSettings.h"

std::vector<std::string> EssentialContent::Missing(const GameDB* db) {
    std::vector<std::string> out;
    if (!db) {
        out.push_back(std::string("the configuration asset '") + GameDB::kResourcePath +
                      "' is missing or unreadable");
    } else {
        // Without texts, guns or levels no screen can be drawn and no battle played.
        const std::pair<const char*, size_t> lists[] = {
            {"strTableEN", db->strTableEN.size()},
            {"gunData", db->gunData ? db->gunData->size() : 0},
            {"sceneDatas", db->sceneDatas ? db->sceneDatas->size() : 0}};
        for (const auto& [name, rows] : lists)
            if (rows == 0)
                out.push_back(std::string("the configuration list '") + name +
                              "' is missing, empty or not a list");
    }
    // Every run passes through these scenes; one that exists but is cut short
    // would load as an empty, black scene.
    eng::World* world = eng::World::Current();
    const std::pair<const char*, const char*> scenes[] = {{"the hub scene", Constant::StartSceneName},
                                                          {"the loading scene", Constant::LoadSceneName},
                                                          {"the result scene", Constant::BalanceSceneName}};
    for (const auto& [what, name] : scenes)
        if (world &&
            (!world->HasScene(name) || (eng::SceneFileExists(name) && !eng::SceneFileReadable(name))))
            out.push_back(std::string(what) + " '" + name + "' is missing or unreadable");
    // The hub the settings pick is the one the hub scene builds.
    const std::string hub = GameSettings::HubPrefab();
    if (!eng::Assets::LoadResourceJson(hub))
        out.push_back("the hub prefab '" + hub + "' is missing or unreadable");
    return out;
}

void EssentialContent::Require(const GameDB* db) {
    const auto missing = Missing(db);
    if (missing.empty()) return;
    std::string text = "the game cannot start: ";
    for (size_t i = 0; i < missing.size(); ++i) text += (i ? "; " : "") + missing[i];
    eng::Log::Fatal(text + " (content folder " + eng::Assets::Root() + ")");
}
