/*
 * Attaches the start-up component to an object in a test world and checks what it publishes
 * through statics: tables, texts, language, event tokens and content reports. The component does
 * its loading while it is being attached, so the tests read the results without stepping a frame.
 * The asset root, the settings and the tables are shared state that must be arranged before
 * attaching and put back afterwards. The last test builds its own world because the fixture would
 * already have booted on the real content.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "game/core/ContentValidator.h"
#include "game/core/Data.h"
#include "game/core/MyGame.h"
#include "tests/support/WorldFixture.h"

namespace {

// Boots the start-up object on the real content set.
class BootTest : public eng::test::WorldFixture {
protected:
    void SetUp() override {
        // The root has to be set first, since AddComponent below already reads the tables from it.
        eng::Assets::SetRoot(EW_ASSET_ROOT);
        auto* go = eng::GameObject::Create("MyGame");
        game_ = go->AddComponent<MyGame>();
    }
    // The tables sit in statics and outlive the test's world, so without this the next test could
    // read tables left over from here.
    void TearDown() override {
        Data::Reset();
        MyGame::GameDB.reset();
    }
    MyGame* game_ = nullptr;
};

// Comparing the raw pointers tests identity: a copied table would fail here even if its rows were
// equal.
TEST_F(BootTest, PublishesTheRealTablesAsSharedLists) {
    ASSERT_TRUE(MyGame::Loaded());
    const GameDB& db = *MyGame::GameDB;
    // The tables of Data and MyGame are the asset's own lists.
    EXPECT_EQ(Data::gunDatas.get(), db.gunData.get());
    EXPECT_EQ(game_->GunData.get(), db.gunData.get());
    EXPECT_EQ(Data::newPlayerWaveAwards.get(), db.newBehaviourScripts.get());
    EXPECT_EQ(Data::npcNames.get(), db.npcNames.get());
    // Gun row n carries gunType 99999 + n, so id 1 gives 100000 and id 20 gives 100019.
    for (int id = 1; id <= 20; ++id) {
        auto g = Data::GetGunData(id);
        ASSERT_NE(g, nullptr) << id;
        EXPECT_EQ(static_cast<int>(g->gunType), 99999 + id);
    }
    for (int s = 0; s <= 135; ++s) EXPECT_NE(Data::GetSceneData(s), nullptr) << s;
    for (int e = 1; e <= 24; ++e) EXPECT_NE(Data::GetEquipData(e), nullptr) << e;
    EXPECT_NE(Data::GetDiffData(1), nullptr);
    EXPECT_EQ(Data::SignInData().size(), 7u);
    EXPECT_FALSE(Data::GetNpcName().empty());
    // The start-up object survives scene loads.
    EXPECT_EQ(game_->gameObject()->scene(), &world().persistentScene());
}

TEST_F(BootTest, ServesTextsByKeyFromTheEnglishTable) {
    EXPECT_EQ(MyGame::GetStrLanguage(STR::COIN), "Coins");
    EXPECT_EQ(MyGame::GetStrLanguage(STR::Download), "Download");
    EXPECT_EQ(MyGame::GetStrLanguage(STR::Tip_CheckNet, "CH"), "Please check your network connection!");
    // kStrCount is one past the last key and -1 lies before the first; both must give an empty
    // text instead of reading outside the table.
    EXPECT_EQ(MyGame::GetStrLanguage(static_cast<STR>(kStrCount)), "");
    EXPECT_EQ(MyGame::GetStrLanguage(static_cast<STR>(-1)), "");
    // Even after start-up picked Chinese, the English table is what players read.
    MyGame::Language = "CH";
    // The read itself switches Language back to "EN", which the next line relies on.
    EXPECT_EQ(MyGame::GetStrLanguage(STR::HP), "Health");
    EXPECT_EQ(MyGame::Language, "EN");
    // The Chinese table is complete too.
    EXPECT_EQ(MyGame::GameDB->strTableCN.size(), static_cast<size_t>(kStrCount));
    EXPECT_EQ(MyGame::GameDB->strTableCN[static_cast<int>(STR::HP)], "生命");
}

TEST_F(BootTest, ExchangesTheEventTokens) {
    int exchanged = 0, kept = 0;
    for (const auto& e : Data::GetEventDatas()) {
        if (e.ToKen.find("AD") != std::string::npos) {
            ++kept;
        } else {
            EXPECT_EQ(e.ToKen, MyGame::ToKen(e.EventName));
            ++exchanged;
        }
    }
    // The two lower bounds keep the loop from passing on an empty or one-sided event table.
    EXPECT_GT(exchanged, 30);
    EXPECT_GT(kept, 20);
    EXPECT_FALSE(log_.Contains("未包含"));
}

TEST_F(BootTest, RealContentPassesTheValidator) {
    const auto problems = ContentValidator::RunOnResource();
    for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST_F(BootTest, LanguageFollowsTheSystemLanguageSetting) {
    struct Case {
        const char* system;
        const char* language;
    };
    for (const Case& c : {Case{"ChineseSimplified", "CH"}, Case{"English", "EN"}}) {
        ASSERT_TRUE(eng::Settings::Set("language", c.system));
        // The language is picked while the component is attached, so each setting needs a new
        // start-up object.
        eng::GameObject::Create("MyGame2")->AddComponent<MyGame>();
        EXPECT_EQ(MyGame::Language, c.language) << c.system;
    }
    eng::Settings::ResetToDefaults();
}

TEST_F(BootTest, DeveloperModeReportsContentProblemsAtStartUp) {
    ASSERT_TRUE(eng::Settings::Set("developer", "true"));
    log_.Clear();
    eng::GameObject::Create("MyGame2")->AddComponent<MyGame>();
    EXPECT_FALSE(log_.Contains("content: "));  // the shipped content is clean
    // The same content with a hole in the level table, from another asset folder.
    auto j = MyGame::GameDB->ToJson();
    // Scene numbers start at 0, so array index 40 holds the row of Scene 40.
    j["sceneDatas"].erase(40);
    std::filesystem::create_directories(tempDir() / "Resources/AssetsBundle");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // root moves to it.
    std::ofstream(tempDir() / "Resources/AssetsBundle/Data.json") << j.dump();
    eng::Assets::SetRoot(tempDir().string());
    eng::GameObject::Create("MyGame3")->AddComponent<MyGame>();
    EXPECT_TRUE(log_.Contains("content: sceneDatas: no row with Scene 40"));
    // Players never pay for the check.
    eng::Settings::ResetToDefaults();
    log_.Clear();
    // The root still points at the content with the hole, so silence here comes from the developer
    // setting being off.
    eng::GameObject::Create("MyGame4")->AddComponent<MyGame>();
    EXPECT_FALSE(log_.Contains("content: "));
    eng::Assets::SetRoot(EW_ASSET_ROOT);
}

TEST(BootWithoutAsset, SaysSoAndLeavesEmptyTables) {
    eng::ManualRealClock rc;
    eng::WorldConfig cfg;
    // The world keeps a pointer to the clock; rc is declared first and therefore destroyed after
    // the world.
    cfg.realClock = &rc;
    eng::World world(cfg);
    eng::LogCapture log;
    eng::Assets::SetRoot("/nonexistent-ember-watch-assets");
    eng::GameObject::Create("MyGame")->AddComponent<MyGame>();
    EXPECT_FALSE(MyGame::Loaded());
    EXPECT_TRUE(log.Contains("configuration asset 'AssetsBundle/Data' is missing"));
    EXPECT_NE(eng::Log::FatalMessage().find("the game cannot start"), std::string::npos);
    EXPECT_TRUE(Data::SceneData().empty());
    EXPECT_EQ(MyGame::GetStrLanguage(STR::COIN), "");
    // The fatal message is held globally and would otherwise still be there for later tests.
    eng::Log::ClearFatal();
    eng::Assets::SetRoot(EW_ASSET_ROOT);
}

}  // namespace
