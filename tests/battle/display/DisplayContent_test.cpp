// The content check of the battle display's prefab, on the shipped prefab and
// on copies with one fault each.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Assets.h"
#include "engine/core/JsonTypes.h"
#include "game/battle/level/LevelJson.h"
#include "game/core/ContentValidator.h"

namespace battle_test {
namespace {

using eng::Json;
namespace fs = std::filesystem;

// A node of the prefab copy to edit.
Json* Node(Json& root, const std::string& path) {
    // The lookup returns a const pointer, but root itself is not const, so writing through the
    // result is allowed. The pointer is good only until the tree around it is changed or parsed
    // again.
    return const_cast<Json*>(level_json::At(root, path));
}

// Removes the first child of that name and returns at once, because erasing invalidates the
// iterator. If no child matches, nothing changes.
void EraseChild(Json& parent, const std::string& name) {
    Json& kids = parent["children"];
    for (auto it = kids.begin(); it != kids.end(); ++it)
        if ((*it)["name"] == name) {
            kids.erase(it);
            return;
        }
}

// Works on a temporary asset root holding only the data table, the two flash pictures and the
// edited prefab, so the shipped files are never written to.
class DisplayContent : public ::testing::Test {
protected:
    // Also called by the test before each case, so it must bear repeating: existing folders are
    // accepted, files are overwritten and prefab_ is parsed anew, dropping the last edit. The
    // process id keeps parallel runs apart.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("ew-display-" + std::to_string(::getpid()));
        const fs::path shipped = fs::path(EW_ASSET_ROOT) / "Resources";
        for (const char* f :
             {"AssetsBundle/Data.json", "UI/Overlays/Vignette.png", "UI/Overlays/EdgeGlow.png"}) {
            fs::create_directories((root_ / "Resources" / f).parent_path());
            fs::copy_file(shipped / f, root_ / "Resources" / f, fs::copy_options::overwrite_existing);
        }
        std::ifstream in(shipped / "UI/UICon.json");
        prefab_ = Json::parse(in);
        eng::Assets::SetRoot(root_.string());
    }
    void TearDown() override {
        // The root is restored and the cache emptied so that later tests do not get assets loaded
        // from the folder removed here.
        eng::Assets::SetRoot(EW_ASSET_ROOT);
        eng::Assets::ClearCache();
        fs::remove_all(root_);
    }
    // The display's problems once the prefab is edited.
    std::vector<std::string> ProblemsWith(const std::function<void(Json&)>& edit) {
        edit(prefab_);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the validator reads it.
        std::ofstream(root_ / "Resources/UI/UICon.json") << prefab_.dump();
        // Without this the check could see the prefab cached from the previous case.
        eng::Assets::ClearCache();
        std::vector<std::string> out;
        // The bare root lacks most content, so only messages that begin with the display's path
        // are kept.
        for (const std::string& s : ContentValidator::RunOnResource())
            if (s.rfind("UI/UICon", 0) == 0) out.push_back(s);
        return out;
    }
    fs::path root_;
    Json prefab_;
};

TEST_F(DisplayContent, TheShippedPrefabPassesAndEachFaultIsNamed) {
    // The unedited prefab must give no problem at all; otherwise a message found below could not
    // be put down to its edit.
    EXPECT_EQ(ProblemsWith([](Json&) {}), std::vector<std::string>{});
    struct Case {
        const char* what;
        std::function<void(Json&)> edit;
        const char* problem;
    };
    // Each edit makes one fault and names the exact message expected. An empty picture name and
    // one without a file give the same message. The last case removes the HitEffects node but
    // leaves the reference to it.
    const Case cases[] = {
        {"a flash without its picture",
         [](Json& t) { Node(t, "playerHitImage")->at("components")[0]["sprite"] = ""; },
         "UI/UICon: the flash playerHitImage has no picture"},
        {"a flash whose picture is missing",
         [](Json& t) { Node(t, "hitSpnie")->at("components")[0]["sprite"] = "UI/Overlays/Gone"; },
         "UI/UICon: the flash hitSpnie has no picture"},
        {"a revive dialog without its revive button",
         [](Json& t) { EraseChild(*Node(t, "ResurrectionPanel"), "Resurrection"); },
         "UI/UICon: no ResurrectionPanel/Resurrection"},
        {"a pick button that takes no clicks",
         [](Json& t) {
             Json& comps = Node(t, "skillButonConObj/buttoncon/Skill1")->at("components");
             // The second component is the button; the node and its other components stay, so the
             // message is about a missing button and not a missing node.
             comps.erase(comps.begin() + 1);
         },
         "UI/UICon: skillButonConObj/buttoncon/Skill1 is no button"},
        {"a reference to nothing", [](Json& t) { EraseChild(t, "HitEffects"); },
         "UI/UICon: HitEffects names 'HitEffects', which is not in the prefab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();  // a fresh copy of the shipped prefab
        const std::vector<std::string> problems = ProblemsWith(c.edit);
        // Searched for rather than compared with the whole list, since one fault may bring further
        // messages.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << (problems.empty() ? std::string("no problem") : problems.front());
    }
}

}  // namespace
}  // namespace battle_test
