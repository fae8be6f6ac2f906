#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Assets.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Storage.h"
#include "tests/support/WorldFixture.h"

namespace registry_test {

// A world on the shipped content whose data folder is the test's own: the
// registry takes the save manager, which writes a save.
class ShippedContent : public eng::test::WorldFixture {
protected:
    ShippedContent() {
        eng::Settings::ResetToDefaults();
        eng::Storage::SetDataDir((tempDir() / "data").string());
        eng::Prefs::Reload();
    }
    ~ShippedContent() override { eng::Storage::SetDataDir(""); }
};

// A world whose content folder is a fresh temporary one the test writes into.
class RegistryContent : public ShippedContent {
protected:
    RegistryContent() {
        root_ = tempDir() / "content";
        std::filesystem::create_directories(root_ / "Resources");
        std::filesystem::create_directories(root_ / "AssetBundles");
        eng::Assets::SetRoot(root_.string());
    }
    ~RegistryContent() override { eng::Assets::SetRoot(EW_ASSET_ROOT); }

    void Write(const std::string& rel, const std::string& text) {
        const auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
        eng::Assets::ClearCache();
    }
    // A model prefab at Resources/<path>.json whose root is named name.
    void Model(const std::string& path, const std::string& name, const std::string& extra = "") {
        Write("Resources/" + path + ".json", R"({"name": ")" + name + "\"" + extra + "}");
    }

    std::filesystem::path root_;
};

}  // namespace registry_test
