#include "game/core/EssentialContent.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Constant.h"
#include "game/core/GameDB.h"
#include "game/core/GameSettings.h"

std::vector<std::string> EssentialContent::Missing(bool tablesLoaded) {
    std::vector<std::string> out;
    const std::string root = eng::Assets::Root();
    if (!tablesLoaded)
        out.push_back(std::string("the configuration asset '") + GameDB::kResourcePath +
                      "' is missing or unreadable");
    eng::World* world = eng::World::Current();
    if (world && !world->HasScene(Constant::StartSceneName))
        out.push_back(std::string("the hub scene '") + Constant::StartSceneName + "' is missing");
    // The hub the settings pick is the one the hub scene builds.
    const std::string hub = GameSettings::HubPrefab();
    if (!eng::Assets::LoadResourceJson(hub))
        out.push_back("the hub prefab '" + hub + "' is missing or unreadable");
    return out;
}

void EssentialContent::Require(bool tablesLoaded) {
    const auto missing = Missing(tablesLoaded);
    if (missing.empty()) return;
    std::string text = "the game cannot start: ";
    for (size_t i = 0; i < missing.size(); ++i) text += (i ? "; " : "") + missing[i];
    eng::Log::Fatal(text + " (content folder " + eng::Assets::Root() + ")");
}
