// A damaged content folder: what the game cannot run without ends the run with
// its name; anything else is named once in the log and the game goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "game/core/Data.h"
#include "game/core/MyGame.h"
#include "game/core/Resource.h"
#include "game/core/ResourceManifest.h"
#include "tests/support/CaseName.h"

namespace fs = std::filesystem;

namespace {

using Damage = std::function<void(const fs::path& root)>;

// A copy of the shipped content with one file taken out, or damaged.
class DamagedContent {
public:
    // An empty remove leaves the copy whole. The check is needed because root / "" is the folder
    // itself, and fs::remove throws on a folder that is not empty.
    explicit DamagedContent(const std::string& remove)
        : DamagedContent([remove](const fs::path& root) {
              if (!remove.empty()) fs::remove(root / remove);
          }) {}
    // The order matters: copy, then damage the copy, then point Assets at it. The shipped files
    // stay as they are, and the first lookup through the new root already finds the damage.
    explicit DamagedContent(const Damage& damage) {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("ew-content-" + std::to_string(rd()));
        fs::copy(EW_ASSET_ROOT, root_, fs::copy_options::recursive);
        damage(root_);
        eng::Assets::SetRoot(root_.string());
    }
    // The root goes back to the shipped content before the copy is deleted, so Assets is not left
    // on a folder that is gone. remove_all takes an error code because an exception leaving a
    // destructor would end the whole test run.
    ~DamagedContent() {
        eng::Assets::SetRoot(EW_ASSET_ROOT);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

private:
    fs::path root_;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The closure keeps the pointer, not a copy of the text, so file has to outlive it; the string
// literals in the case tables do. The same holds for Cut, Replace and EditTables.
Damage Remove(const char* file) {
    return [file](const fs::path& root) { fs::remove(root / file); };
}
// The first half of the file, as a copy or a download stopped half way leaves it.
Damage Cut(const char* file) {
    return [file](const fs::path& root) {
        const std::string text = ReadFile(root / file);
        // The half is rounded down: a scene of 101 bytes keeps its first 50 and loses its closing
        // bracket.
        WriteFile(root / file, text.substr(0, text.size() / 2));
    };
}
Damage Replace(const char* file, const char* text) {
    return [file, text](const fs::path& root) { WriteFile(root / file, text); };
}
constexpr const char* kTables = "Resources/AssetsBundle/Data.json";
// The configuration asset with one list edited (erased when edit is null).
Damage EditTables(const char* list, std::function<void(eng::Json&)> edit) {
    // Rewrites one list and keeps the values of the others, so several of these can run one after
    // the other on the same folder.
    return [list, edit](const fs::path& root) {
        eng::Json j = eng::Json::parse(ReadFile(root / kTables));
        // nullptr makes an empty std::function, which tests false. edit gets the list by reference
        // and can swap it for another type altogether.
        if (edit) {
            edit(j[list]);
        } else {
            j.erase(list);
        }
        WriteFile(root / kTables, j.dump());
    };
}

// One way to damage the content. damage runs on the copy, and named has to appear somewhere in the
// fatal message, so part of a path is enough.
struct EssentialCase {
    const char* name;
    Damage damage;
    const char* named;                // what the message says
    const char* hub = "UiMainPanel";  // the hub the settings pick
    friend void PrintTo(const EssentialCase& c, std::ostream* os) { *os << c.name; }
};

class Essential : public testing::TestWithParam<EssentialCase> {
protected:
    // The fatal message, the settings, the tables and GameDB are static and outlive a test, so
    // what a failed start leaves behind is cleared here. By now the test's worlds and content copy
    // are already gone, being locals of its body.
    void TearDown() override {
        eng::Log::ClearFatal();
        eng::Settings::ResetToDefaults();
        Data::Reset();
        MyGame::GameDB.reset();
    }
};

TEST_P(Essential, AMissingEssentialEndsTheRunNamingIt) {
    const EssentialCase& c = GetParam();
    DamagedContent content(c.damage);
    ASSERT_TRUE(eng::Settings::Set("hub", c.hub));
    // The executable parses the start-up files ahead on a worker: the run ends the same way.
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "parsed ahead" : "plain load");
        // Without these two clears the second pass could reuse files the first one read, or pass
        // on the message the first one left.
        eng::Assets::ClearCache();
        eng::Log::ClearFatal();
        if (ahead) eng::Assets::Prefetch(Resource::StartupJson());
        eng::ManualRealClock clock;
        eng::WorldConfig cfg;
        cfg.realClock = &clock;
        eng::World world(cfg);
        // Adding the component is enough to run the start: no world step follows. The fatal error
        // is recorded rather than ending the process, which is why the message can be read next.
        eng::GameObject::Create("MyGame")->AddComponent<MyGame>();
        const std::string& why = eng::Log::FatalMessage();
        EXPECT_NE(why.find("the game cannot start"), std::string::npos) << why;
        EXPECT_NE(why.find(c.named), std::string::npos) << why;
    }
}

// The file names looked for carry no Resources/ prefix and no extension. The rows take an
// essential away, cut it in half, or leave valid JSON of the wrong shape, since a file that parses
// can still be useless.
INSTANTIATE_TEST_SUITE_P(
    Cases, Essential,
    testing::Values(
        EssentialCase{.name = "ConfigurationAsset", .damage = Remove(kTables), .named = "AssetsBundle/Data"},
        EssentialCase{.name = "ConfigurationAssetCut", .damage = Cut(kTables), .named = "AssetsBundle/Data"},
        EssentialCase{.name = "LevelsTableRemoved",
                      .damage = EditTables("sceneDatas", nullptr),
                      .named = "the configuration list 'sceneDatas'"},
        EssentialCase{.name = "GunTableOfTheWrongType",
                      .damage = EditTables("gunData",
                                           [](eng::Json& l) {
                                               // An object where a list belongs: the key is there,
                                               // yet the message is the same as for a missing list.
                                               l = eng::Json{{"ID", 1}};
                                           }),
                      .named = "the configuration list 'gunData'"},
        EssentialCase{.name = "TextTableEmpty",
                      .damage = EditTables("strTableEN", [](eng::Json& l) { l = eng::Json::array(); }),
                      .named = "the configuration list 'strTableEN'"},
        EssentialCase{.name = "HubScene", .damage = Remove("Scenes/StartScene.json"), .named = "StartScene"},
        EssentialCase{.name = "HubSceneCut", .damage = Cut("Scenes/StartScene.json"), .named = "StartScene"},
        EssentialCase{.name = "HubSceneNotAScene",
                      .damage = Replace("Scenes/StartScene.json", "[1, 2]"),
                      .named = "StartScene"},
        EssentialCase{
            .name = "LoadingSceneCut", .damage = Cut("Scenes/LoadScene.json"), .named = "LoadScene"},
        EssentialCase{
            .name = "ResultSceneCut", .damage = Cut("Scenes/BalanceScene.json"), .named = "BalanceScene"},
        EssentialCase{.name = "HubPrefab",
                      .damage = Remove("Resources/Hub/UiMainPanel.json"),
                      .named = "Hub/UiMainPanel"},
        EssentialCase{.name = "HubPrefabCut",
                      .damage = Cut("Resources/Hub/UiMainPanel.json"),
                      .named = "Hub/UiMainPanel"},
        EssentialCase{.name = "SecondHubPrefab",
                      .damage = Remove("Resources/Hub/UiMainPanel_Copy.json"),
                      .named = "Hub/UiMainPanel_Copy",
                      .hub = "UiMainPanel_Copy"}),
    eng::test::NameCase());

// A table the game can do without still has each of its problems named, in a
// player's build as in a developer's, and the game starts.
TEST(EssentialContent, TableProblemsAreNamedInTheLogAndTheGameStarts) {
    // Each EditTables call builds a Damage that is run at once on the same root. It reads back
    // what the one before wrote, so the four faults add up in one file.
    DamagedContent content([](const fs::path& root) {
        EditTables("gunData", [](eng::Json& l) { l[0]["Damage"] = "lots"; })(root);
        EditTables("prizeDatas", [](eng::Json& l) { l = "none"; })(root);
        EditTables("signInDatas", nullptr)(root);
        EditTables("boxDatas", [](eng::Json& l) { l[1] = 7; })(root);
    });
    ASSERT_FALSE(eng::Settings::GetBool("developer"));
    eng::LogCapture log;
    eng::ManualRealClock clock;
    eng::WorldConfig cfg;
    cfg.realClock = &clock;
    eng::World world(cfg);
    eng::GameObject::Create("MyGame")->AddComponent<MyGame>();
    EXPECT_EQ(eng::Log::FatalMessage(), "");
    // The messages follow the four edits above: a wrong cell names its row and column, a wrong or
    // absent list names the list, and a wrong row names its index.
    for (const char* named :
         {"gunData[0]: column 'Damage' should be a number", "list 'prizeDatas' is missing or is not a list",
          "list 'signInDatas' is missing or is not a list", "boxDatas[1]: the row is not an object"})
        EXPECT_TRUE(log.Contains(std::string("content: configuration ") + named)) << named;
    EXPECT_EQ(Data::GetGunData(1)->Damage, 0) << "the cell that did not read keeps its zero";
    Data::Reset();
    MyGame::GameDB.reset();
}

// The counterpart of the Essential cases: the same start on undamaged files must leave no message,
// or those cases would prove nothing.
TEST(EssentialContent, TheShippedContentStarts) {
    eng::ManualRealClock clock;
    eng::WorldConfig cfg;
    cfg.realClock = &clock;
    eng::World world(cfg);
    eng::GameObject::Create("MyGame")->AddComponent<MyGame>();
    EXPECT_EQ(eng::Log::FatalMessage(), "");
    Data::Reset();
    MyGame::GameDB.reset();
}

// What the executable parses ahead is what the boot scene reads first: the tables, the
// hub the settings pick and the models of the manifest's folders.
TEST(EssentialContent, TheStartUpFilesParsedAheadAreTheOnesTheBootReads) {
    // A hub other than EssentialCase's default, so a list built with that fixed name would fail
    // here.
    ASSERT_TRUE(eng::Settings::Set("hub", "UiMainPanel_Copy"));
    const auto files = Resource::StartupJson();
    auto has = [&](const std::string& f) { return std::find(files.begin(), files.end(), f) != files.end(); };
    EXPECT_TRUE(has("AssetsBundle/Data"));
    EXPECT_TRUE(has("Hub/UiMainPanel_Copy"));
    for (const char* folder : {"Panels", "Models/Weapons", "3DShowWeapon"}) {
        const auto models = eng::Assets::ListResources(folder);
        ASSERT_FALSE(models.empty()) << folder;
        for (const auto& m : models) {
            const std::string model = std::string(folder) + "/" + m;
            // Compared both ways: a model with a .json file has to be in the list, and one without
            // must stay out.
            const bool isJson = !eng::Assets::FindResourceFile(model, {".json"}).empty();
            EXPECT_EQ(has(model), isJson) << model;
        }
    }
    EXPECT_FALSE(has("Audio/A11")) << "sounds are no JSON";
    eng::Settings::ResetToDefaults();
}

// remove is a path from the content root with its extension, while named is the resource name the
// log gives: Resources/Audio/A11.wav against Audio/A11.
struct KindCase {
    const char* name;
    const char* remove;
    std::function<void()> ask;  // asks for the missing piece the way the game does
    const char* named;
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

class OrdinaryContent : public testing::TestWithParam<KindCase> {};

TEST_P(OrdinaryContent, IsNamedOnceAtWarningLevel) {
    const KindCase& c = GetParam();
    DamagedContent content(c.remove);
    eng::LogCapture log;
    // The repeats are the point: three requests for the same missing piece must leave one line.
    c.ask();
    c.ask();
    c.ask();
    int named = 0;
    for (const auto& e : log.entries()) {
        if (e.text.find(c.named) == std::string::npos) continue;
        ++named;
        EXPECT_EQ(e.level, eng::LogLevel::Warning) << e.text;
        EXPECT_NE(e.text.find("missing content"), std::string::npos) << e.text;
    }
    EXPECT_EQ(named, 1);
    // The same missing hub prefab is fatal in Essential, where the start needs it; asked for
    // directly it is just a warning.
    EXPECT_EQ(eng::Log::FatalMessage(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, OrdinaryContent,
                         testing::Values(KindCase{.name = "Sound",
                                                  .remove = "Resources/Audio/A11.wav",
                                                  .ask = [] { eng::AudioClip::LoadResource("Audio/A11"); },
                                                  .named = "Audio/A11"},
                                         KindCase{.name = "Sprite",
                                                  .remove = "Resources/UI/Arrow.png",
                                                  .ask = [] { ResourceManifest::SpriteAt("UI/Arrow"); },
                                                  .named = "UI/Arrow"},
                                         KindCase{.name = "Prefab",
                                                  .remove = "Resources/Hub/UiMainPanel.json",
                                                  .ask = [] { eng::Assets::LoadPrefab("Hub/UiMainPanel"); },
                                                  .named = "Hub/UiMainPanel"}),
                         eng::test::NameCase());

}  // namespace
