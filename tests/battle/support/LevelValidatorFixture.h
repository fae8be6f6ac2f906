/*
 * Each test gets its own asset root in the temp folder, holding a copy of the real data table and
 * the scenery models. ProblemsWith then lets the test edit level 1 and rewrites the table and both
 * bundles. It drops the asset cache, runs the content check and returns the level messages.
 * TearDown points the assets back at the real root before the folder is deleted.
 */
#pragma once
// The content check run on small hand-made levels: level 0 sound, level 1
// edited by the test, written as bundles under a folder of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/JsonTypes.h"
#include "game/core/ContentValidator.h"

namespace battle_test {

using eng::Json;

// The names in pathRedacts must match the child posts, so renaming a post means changing both
// places. The number only goes into the root's name.
inline Json GoodPlayer(int n) {
    Json j = Json::parse(R"({"components":[{"type":"PathPosMananger","pathRedacts":["Post0","Post1"]}],
        "children":[{"name":"1"},
          {"name":"Post0","pos":[0,0,4],"components":[{"type":"PathRedact","ActiveWave":false}]},
          {"name":"Post1","pos":[0,0,8],"rot":[0,0,0],"components":[{"type":"PathRedact","ActiveWave":true}]}]})");
    j["name"] = "Player" + std::to_string(n);
    return j;
}
// The enemy finds its move point by the path "Wave1/P0" below the root; the child is called Wave1
// whatever n is.
inline Json GoodWave(int n) {
    Json j = Json::parse(R"({"components":[{"type":"WaveMnanger"}],"children":[{"name":"Wave1",
        "components":[{"type":"Wave"}],"children":[
          {"name":"P0","pos":[2,0,22],"components":[{"type":"NpcTranfrom","movePosData":{"movetype":0}}]},
          {"name":"Npc0","pos":[2,0,34],"components":[{"type":"Npc","movePosList":["Wave1/P0"]}]}]}]})");
    j["name"] = "Wave" + std::to_string(n);
    return j;
}

inline void WriteBundle(const std::filesystem::path& file, const std::vector<Json>& models) {
    std::filesystem::create_directories(file.parent_path());
    Json assets = Json::object();
    // A model is keyed by its own name, so an edit has to leave a string there, and of two equal
    // names only the last is kept.
    for (const Json& m : models) assets[m["name"].get<std::string>()] = {{"kind", "prefab"}, {"spec", m}};
    std::ofstream(file) << Json{{"format", "ewab-1"}, {"assets", assets}}.dump();
}

class LevelValidator : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        root_ = std::filesystem::temp_directory_path() / ("ew-levels-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Resources/AssetsBundle");
        std::filesystem::copy_file(std::string(EW_ASSET_ROOT) + "/Resources/AssetsBundle/Data.json",
                                   root_ / "Resources/AssetsBundle/Data.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // The props a level may place, so their footprints can be read.
        std::filesystem::create_directories(root_ / "Resources/Models");
        std::filesystem::copy(
            std::string(EW_ASSET_ROOT) + "/Resources/Models/Scenery", root_ / "Resources/Models/Scenery",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        eng::Assets::SetRoot(root_.string());
    }
    void TearDown() override {
        eng::Assets::SetRoot(EW_ASSET_ROOT);
        eng::Assets::ClearCache();
        std::filesystem::remove_all(root_);
    }
    // The level problems of levels 0 and 1 when level 1 is edited, its
    // models and, when given, its scene row.
    std::vector<std::string> ProblemsWith(const std::function<void(Json&, Json&)>& edit,
                                          const std::function<void(Json&)>& editRow = {}) {
        // Both models are built afresh, so edits do not pile up over several calls.
        Json p1 = GoodPlayer(1), w1 = GoodWave(1);
        edit(p1, w1);
        const std::string data = (root_ / "Resources/AssetsBundle/Data.json").string();
        // Read from the real root, not from the copy, which may still carry an earlier call's row
        // edit.
        Json db =
            Json::parse(std::ifstream(std::string(EW_ASSET_ROOT) + "/Resources/AssetsBundle/Data.json"));
        if (editRow)
            for (Json& row : db["sceneDatas"])
                if (row.value("Scene", -1) == 1) editRow(row);
        std::ofstream(data) << db.dump();
        WriteBundle(root_ / "AssetBundles/playerprefab/playerprefab.ab", {GoodPlayer(0), p1});
        WriteBundle(root_ / "AssetBundles/waveprefab/waveprefab.ab", {GoodWave(0), w1});
        eng::Assets::ClearCache();  // the files were written again
        std::vector<std::string> out;
        // Keeps the messages that begin with "level " and drops the rest.
        for (const std::string& s : ContentValidator::RunOnResource())
            if (s.rfind("level ", 0) == 0) out.push_back(s);
        return out;
    }
    std::filesystem::path root_;
};

}  // namespace battle_test
