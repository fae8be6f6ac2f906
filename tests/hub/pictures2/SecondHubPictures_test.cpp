#include "engine/platform/Settings.h"
#include "game/core/GameMananger.h"
#include "tests/hub/SecondHubFixture.h"
#include "tests/hub/pictures/HubPictures.h"

namespace {

constexpr const char* kHub = "Canvas/UiMainPanel_Copy/";

// The second hub's screens as pictures.
class SecondHubPictures : public hub::HubPictures {
protected:
    void SetUp() override {
        HubPictures::SetUp();
        ASSERT_TRUE(eng::Settings::Set("hub", "UiMainPanel_Copy"));
    }
    void Boot(std::function<void(PlayerInfo&)> edit) {
        HubPictures::Boot(std::move(edit));
        if (eng::GameObject* close = hub::GiftBagClose()) {
            ASSERT_TRUE(eng::test::PressOn(close));
            StepSeconds(0.5);
        }
    }
    static std::string At(const char* path) { return std::string(kHub) + path; }
};

TEST_F(SecondHubPictures, TheHubShowsItsLevelsModesStartAndPanes) {
    Boot([](PlayerInfo& p) {
        p.wave = 14;
        p.gold = 12800;
        p.diamond = 65;
    });
    StepSeconds(0.5);
    Shot("hub2");
    // The orange start button, the blue Normal mode in the middle of the carousel.
    EXPECT_TRUE(Covers(At("SlierButton"), {240, 138, 36}, 0.3f, 50));
    EXPECT_TRUE(Covers(At("Modes/StartMode"), {60, 111, 180}, 0.3f, 50));
    // The newest level (12 + 2 = 14, the third button) carries the orange mark.
    const eng::Rect newest = ScreenOf(At("LevelCard/levelCon/3"));
    EXPECT_GT(Near(newest, {240, 138, 36}, 60), static_cast<int>(newest.width * newest.height * 0.15f));
}

TEST_F(SecondHubPictures, TheCarouselOnHeroAndTrue) {
    Boot([](PlayerInfo& p) { p.wave = 30; });
    Tap(At("Modes/gameL"));
    StepSeconds(0.5);
    Shot("hub2-hero");
    EXPECT_EQ(GameMananger::_instance->gameType, ClassEnum::GameType::Hero);
    // The red Hero button has come to the centre and the Hero bar replaces the levels.
    EXPECT_TRUE(Covers(At("Modes/HeroMode"), {184, 69, 60}, 0.3f, 50));
    EXPECT_TRUE(Covers(At("LevelCard/heroCon/Bar"), {14, 21, 34}, 0.3f, 30));
    Tap(At("Modes/gameR"));
    Tap(At("Modes/gameR"));
    StepSeconds(0.5);
    Shot("hub2-true");
    EXPECT_EQ(GameMananger::_instance->gameType, ClassEnum::GameType::True);
    EXPECT_TRUE(Covers(At("Modes/TrueMode"), {106, 76, 180}, 0.3f, 50));
}

// The store tab: the store page fills the lower hub, and the tab bar stays drawn over its top edge.
TEST_F(SecondHubPictures, TheStoreTabShowsTheStorePageUnderTheTabs) {
    Boot([](PlayerInfo& p) { p.wave = 8; });
    Tap(At("Tabs/ToggleStore"));
    StepSeconds(0.5);
    Shot("hub2-store");
    EXPECT_TRUE(Covers(At("StorePane/UIStorePanel/FreeDiamond/Button"), {63, 163, 77}, 0.3f, 50));
    EXPECT_TRUE(Covers(At("Tabs/ToggleStore"), {224, 160, 48}, 0.3f, 50)) << "the store tab, lit";
    EXPECT_TRUE(Covers(At("Tabs/ToggleweaponA"), {86, 101, 122}, 0.3f, 30))
        << "the guns tab, ready to go back";
    // The level card and the start button are under the page.
    EXPECT_FALSE(Covers(At("SlierButton"), {240, 138, 36}, 0.1f, 50));
}

// A new player's first hub visit: all but the start button is dimmed.
TEST_F(SecondHubPictures, TheFirstVisitDimsAllButTheStartButton) {
    Boot(nullptr);
    StepSeconds(1.5);  // the hole closes in
    Shot("hub2-guide-step1");
    const eng::Rect start = ScreenOf(At("SlierButton"));
    EXPECT_GT(Near(eng::Rect{start.x + 10, start.y + 10, 60, start.height - 20}, {240, 138, 36}, 50), 1000)
        << "the start button, bright in the hole";
    EXPECT_FALSE(Covers(At("Tabs/ToggleweaponA"), {224, 160, 48}, 0.3f, 50)) << "the guns tab, dimmed";
}

}  // namespace
