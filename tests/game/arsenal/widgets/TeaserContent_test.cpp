// The content check of the hub's milestone gun teaser, on the shipped hub and
// on copies with one fault each.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Assets.h"
#include "engine/core/JsonTypes.h"
#include "game/core/ContentValidator.h"

namespace {

using eng::Json;
namespace fs = std::filesystem;

// Paths are relative to Resources. The order matters: the missing-picture case removes index 1 and
// expects a message about _AWM.
constexpr const char* kPlates[] = {"UI/Hub/PlateAK47.png", "UI/Hub/PlateAWM.png", "UI/Hub/PlateMG34.png"};

class TeaserContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart. Cases within one
        // process reuse the same directory.
        root_ = fs::temp_directory_path() / ("ew-teaser-" + std::to_string(::getpid()));
        const fs::path shipped = fs::path(EW_ASSET_ROOT) / "Resources";
        std::vector<std::string> files = {"AssetsBundle/Data.json", "Hub/UiMainPanel.json"};
        files.insert(files.end(), std::begin(kPlates), std::end(kPlates));
        // Only the hub, Data.json and the three plates are copied, so checks of other content find
        // next to nothing here and HubProblems has to filter.
        for (const std::string& f : files) {
            fs::create_directories((root_ / "Resources" / f).parent_path());
            fs::copy_file(shipped / f, root_ / "Resources" / f, fs::copy_options::overwrite_existing);
        }
        eng::Assets::SetRoot(root_.string());
        eng::Assets::ClearCache();
    }
    void TearDown() override {
        eng::Assets::SetRoot(EW_ASSET_ROOT);
        eng::Assets::ClearCache();
        fs::remove_all(root_);
    }
    // The hub's problems (the other checks see a bare content set and are left out).
    static std::vector<std::string> HubProblems() {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        for (const std::string& s : ContentValidator::RunOnResource())
            if (s.rfind("Hub/UiMainPanel: ", 0) == 0) out.push_back(s);
        return out;
    }
    // Rewrites the hub copy after an edit of its JSON.
    void EditHub(const std::function<void(Json&)>& edit) {
        const fs::path hub = root_ / "Resources/Hub/UiMainPanel.json";
        Json j = Json::parse(std::ifstream(hub));
        edit(j);
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the cache is dropped and the validator reads it.
        std::ofstream(hub) << j.dump();
        eng::Assets::ClearCache();
    }
    fs::path root_;
};

TEST_F(TeaserContent, TheShippedHubHasItsTeaserAndPlates) {
    EXPECT_EQ(HubProblems(), std::vector<std::string>{});
}

TEST_F(TeaserContent, AMissingPlatePictureIsNamed) {
    fs::remove(root_ / "Resources" / kPlates[1]);
    eng::Assets::ClearCache();
    EXPECT_EQ(HubProblems(),
              (std::vector<std::string>{"Hub/UiMainPanel: the teaser's plate _AWM has no picture"}));
}

TEST_F(TeaserContent, AHubWithoutTheTeaserOrWithAnEmptyPlateIsReported) {
    EditHub([](Json& hub) {
        for (Json& child : hub["children"])
            if (child["name"] == "LevelGunShow")
                for (Json& c : child["components"])
                    if (c["type"] == "LevelGunShowMananager") c["_MG34"] = "";
    });
    EXPECT_EQ(HubProblems(),
              (std::vector<std::string>{"Hub/UiMainPanel: the teaser's plate _MG34 has no picture"}));
    // This edit starts from the hub already spoiled above, where _MG34 is still empty. With the
    // teaser gone only its absence is expected, and no plate problem beside it.
    EditHub([](Json& hub) {
        Json& kids = hub["children"];
        for (auto it = kids.begin(); it != kids.end(); ++it)
            if ((*it)["name"] == "LevelGunShow") {
                // Erasing invalidates the loop's iterator, so the loop has to end here.
                kids.erase(it);
                break;
            }
    });
    EXPECT_EQ(HubProblems(),
              (std::vector<std::string>{"Hub/UiMainPanel: no milestone gun teaser (LevelGunShowMananager)"}));
}

}  // namespace
