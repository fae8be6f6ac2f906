#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/core/Assets.h"
#include "engine/core/ComponentTypes.h"
#include "game/core/ContentValidator.h"
#include "game/core/UiBasic.h"

namespace fs = std::filesystem;

namespace {

struct CheckedPanel : UiBasic {};
EW_COMPONENT(CheckedPanel);

// A copy of the shipped content the cases spoil one way each.
class AssetContentChecks : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("ew-assets-" + std::to_string(rd()) + std::to_string(rd()));
        fs::copy(EW_ASSET_ROOT, dir_, fs::copy_options::recursive);
        eng::Assets::SetRoot(dir_.string());
    }
    void TearDown() override {
        eng::Assets::SetRoot(EW_ASSET_ROOT);
        fs::remove_all(dir_);
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir_ / rel).parent_path());
        std::ofstream(dir_ / rel) << text;
        eng::Assets::ClearCache();
    }
    std::string Read(const std::string& rel) {
        std::ifstream in(dir_ / rel);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Replaces the first occurrence of from in a file.
    void Edit(const std::string& rel, const std::string& from, const std::string& to) {
        std::string s = Read(rel);
        const auto at = s.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
        Write(rel, s);
    }
    static bool Has(const ContentValidator::Problems& p, const std::string& line) {
        return std::any_of(p.begin(), p.end(),
                           [&](const auto& s) { return s.find(line) != std::string::npos; });
    }
    fs::path dir_;
};

TEST_F(AssetContentChecks, TheShippedContentPasses) {
    const auto p = ContentValidator::RunOnResource();
    EXPECT_TRUE(p.empty()) << p.front();
    const auto names = ContentValidator::CheckNames();
    for (const char* n : {"bundles.levels", "registry.manifest", "registry.panels", "registry.sounds"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
}

TEST_F(AssetContentChecks, NamesWhatIsWrong) {
    const std::string wave = "AssetBundles/waveprefab/waveprefab.ab";
    const std::string player = "AssetBundles/playerprefab/playerprefab.ab";
    const std::string registry = "Resources/AssetsBundle/Registry.json";
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* problem;
    };
    const Case cases[] = {
        {"a level without its wave model", [&] { Edit(wave, "\"Wave17\": ", "\"Wave17x\": "); },
         "waveprefab/waveprefab.ab: no model Wave17 for scene row 17"},
        {"a model whose root is named otherwise",
         [&] { Edit(player, "\"name\":\"Player3\"", "\"name\":\"P3\""); },
         "playerprefab/playerprefab.ab: the root of Player3 has another name"},
        {"a bundle that is not an archive", [&] { Write(player, "[]"); },
         "asset bundle 'playerprefab/playerprefab.ab' could not be read"},
        {"a clip among the level models",
         [&] { Edit(wave, "\"Wave0\": ", "\"Shot\": {\"kind\": \"clip\", \"length\": 1},\n\"Wave0\": "); },
         "waveprefab/waveprefab.ab: Shot is not a model"},
        {"no rocket model", [&] { Edit(registry, "\"HuoJianPrefab\": \"Models/HuoJian\"", "\"x\": 0"); },
         "registry: no rocket model (HuoJianPrefab)"},
        {"a registry path to nothing", [&] { Edit(registry, "Models/Bullet", "Models/Gone"); },
         "registry: missing content: the prefab 'Models/Gone' is missing"},
        {"an unreadable manifest", [&] { Write(registry, "{"); }, "registry: the manifest"},
        {"a skill badge whose picture is gone",
         [&] { Edit(registry, "UI/Skills/Seckill", "UI/Skills/Gone"); },
         "registry: no badge for the skill 100006 (skillSprites)"},
        {"no cooldown badge picture", [&] { Edit(registry, "\"spnieExit\"", "\"x\""); },
         "registry: no cooldown badge pictures (spnieStart, spnieExit)"},
        {"a panel prefab named after no type",
         [&] { Write("Resources/Panels/UIShopPanel.json", R"({"name": "UIShopPanel"})"); },
         "panel UIShopPanel: is named after no panel type"},
        {"a panel prefab without a panel class",
         [&] { Write("Resources/Panels/UITaskPanel.json", R"({"name": "UITaskPanel"})"); },
         "panel UITaskPanel: its root carries 0 panel classes, not one"},
        {"a panel prefab with a component the game does not know",
         [&] {
             Write("Resources/Panels/UIDicePanel.json",
                   R"({"name": "UIDicePanel", "components": [{"type": "CheckedPanel"}, {"type": "Nope"}]})");
         },
         "panel UIDicePanel: names the unknown component Nope"},
        {"a sound without its clip", [&] { fs::remove(dir_ / "Resources/Audio/Clik.wav"); },
         "sounds: no clip for Clik (100004)"},
        {"a clip that is no sound file", [&] { Write("Resources/Audio/Wheel.wav", "not a wave"); },
         "sounds: the clip of Wheel has no length (not a PCM WAV?)"},
        {"a clip named after no sound",
         [&] { fs::copy_file(dir_ / "Resources/Audio/Clik.wav", dir_ / "Resources/Audio/Beep.wav"); },
         "sounds: the clip Beep is named after no sound id"},
        {"a panel prefab whose root is named otherwise",
         [&] {
             Write("Resources/Panels/UIDicePanel.json",
                   R"({"name": "Dice", "components": [{"type": "CheckedPanel"}]})");
         },
         "panel UIDicePanel: its root object is not named UIDicePanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.spoil();
        const auto p = ContentValidator::RunOnResource();
        EXPECT_TRUE(Has(p, c.problem)) << (p.empty() ? "no problem found" : p.front());
    }
}

TEST_F(AssetContentChecks, AWellMadePanelPrefabPasses) {
    Write("Resources/Panels/UIDicePanel.json",
          R"({"name": "UIDicePanel", "components": [{"type": "CheckedPanel"}]})");
    const auto p = ContentValidator::RunOnResource();
    EXPECT_TRUE(p.empty()) << p.front();
}

}  // namespace
