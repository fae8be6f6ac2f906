// A damaged content folder: what the game cannot run without ends the run with
// its name; anything else is named once in the log and the game goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "game/core/Data.h"
#include "game/core/MyGame.h"
#include "game/core/ResourceManifest.h"
#include "tests/support/CaseName.h"

namespace fs = std::filesystem;

namespace {

// A copy of the shipped content with one file taken out.
class DamagedContent {
public:
    explicit DamagedContent(const std::string& remove) {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("ew-content-" + std::to_string(rd()));
        fs::copy(EW_ASSET_ROOT, root_, fs::copy_options::recursive);
        if (!remove.empty()) fs::remove(root_ / remove);
        eng::Assets::SetRoot(root_.string());
    }
    ~DamagedContent() {
        eng::Assets::SetRoot(EW_ASSET_ROOT);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

private:
    fs::path root_;
};

struct EssentialCase {
    const char* name;
    const char* remove;               // relative to the content folder
    const char* named;                // what the message says
    const char* hub = "UiMainPanel";  // the hub the settings pick
    friend void PrintTo(const EssentialCase& c, std::ostream* os) { *os << c.name; }
};

class Essential : public testing::TestWithParam<EssentialCase> {
protected:
    void TearDown() override {
        eng::Log::ClearFatal();
        eng::Settings::ResetToDefaults();
        Data::Reset();
        MyGame::GameDB.reset();
    }
};

TEST_P(Essential, AMissingEssentialEndsTheRunNamingIt) {
    const EssentialCase& c = GetParam();
    DamagedContent content(c.remove);
    ASSERT_TRUE(eng::Settings::Set("hub", c.hub));
    eng::ManualRealClock clock;
    eng::WorldConfig cfg;
    cfg.realClock = &clock;
    eng::World world(cfg);
    eng::GameObject::Create("MyGame")->AddComponent<MyGame>();
    const std::string& why = eng::Log::FatalMessage();
    EXPECT_NE(why.find("the game cannot start"), std::string::npos) << why;
    EXPECT_NE(why.find(c.named), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(Cases, Essential,
                         testing::Values(EssentialCase{.name = "ConfigurationAsset",
                                                       .remove = "Resources/AssetsBundle/Data.json",
                                                       .named = "AssetsBundle/Data"},
                                         EssentialCase{.name = "HubScene",
                                                       .remove = "Scenes/StartScene.json",
                                                       .named = "StartScene"},
                                         EssentialCase{.name = "HubPrefab",
                                                       .remove = "Resources/Hub/UiMainPanel.json",
                                                       .named = "Hub/UiMainPanel"},
                                         EssentialCase{.name = "SecondHubPrefab",
                                                       .remove = "Resources/Hub/UiMainPanel_Copy.json",
                                                       .named = "Hub/UiMainPanel_Copy",
                                                       .hub = "UiMainPanel_Copy"}),
                         eng::test::NameCase());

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
