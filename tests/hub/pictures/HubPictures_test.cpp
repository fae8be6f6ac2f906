#include <functional>

#include "bench/support/ScriptedAimer.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/RectLayout.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/SaveRecords.h"
#include "game/core/UiMananger.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/PictureFixture.h"

namespace {

// The hub's screens as pictures. With EW_PICTURE_DIR set to a folder the pictures
// are also written there for a person to look at.
class HubPictures : public flow::FlowFixtureOn<eng::test::PictureFixture> {
protected:
    // Boots to the hub, on a save written first when `edit` is given.
    void Boot(std::function<void(PlayerInfo&)> edit = nullptr) {
        if (edit) SeedSave(edit);
        FlowFixtureOn::Boot();
        Step(3);
    }
    // Every screen draws something; the loading page may still be a plain colour.
    void Shot(const std::string& name, bool screen = true) {
        Render();
        if (screen) {
            EXPECT_TRUE(NotBlank()) << name;
        }
        EXPECT_TRUE(SaveShot(name));
    }
    void Tap(const std::string& path) {
        eng::GameObject* g = Find(path);
        ASSERT_NE(g, nullptr) << path;
        eng::EventSystem::current().UpdateLayouts();
        const eng::Vec2 at = eng::RectLayout::ScreenRect(g->transform()).center();
        eng::Input::PointerDown(0, at);
        eng::Input::PointerUp(0, at);
        Step();
    }
    // Pixels of a screen rect (top-left origin) close to a colour.
    int Near(eng::Rect r, std::array<int, 3> rgb, int tol = 40) const {
        return CountNear(static_cast<int>(r.x), static_cast<int>(height() - r.y - r.height),
                         static_cast<int>(r.width), static_cast<int>(r.height), rgb, tol);
    }
    eng::Rect ScreenOf(const std::string& path) {
        eng::EventSystem::current().UpdateLayouts();
        return eng::RectLayout::ScreenRect(Find(path)->transform());
    }
};

TEST_F(HubPictures, TheHubShowsItsCardStartButtonAndCounters) {
    Boot();
    Shot("hub");
    // The orange start button and the section picture are where the layout puts them.
    const eng::Rect start = ScreenOf("Canvas/UiMainPanel/GoStartBtn/SlierButton");
    EXPECT_GT(Near(start, {240, 138, 36}, 50), static_cast<int>(start.width * start.height * 0.3f));
    const eng::Rect card = ScreenOf("Canvas/UiMainPanel/SectionCard/Bg");
    EXPECT_GT(card.width, 500);
    EXPECT_LT(Near(card, {34, 48, 74}, 12), static_cast<int>(card.width * card.height * 0.2f))
        << "the section picture is missing";
}

TEST_F(HubPictures, AHardReplayOfAnEarlierSection) {
    Boot([](PlayerInfo& p) {
        p.wave = 38;
        p.gold = 128400;
        p.diamond = 265;
        p.SectionInfo_Simple = {16, 16, 8};
        p.SectionInfo_Now = {1, 1, 8};
        p.SectionInfo_Hard = {4, 1, 1};
        p.SectionReward = {2 | 4 | 8, 2 | 4 | 8, 2};
    });
    Shot("hub-section3");
    Tap("Canvas/UiMainPanel/SectionCard/L");
    Tap("Canvas/UiMainPanel/SectionCard/L");
    Step(15);
    Shot("hub-hard");
    // The Hard picture is the red-dusk one: more red than blue in its middle.
    Render();
    const eng::Rect card = ScreenOf("Canvas/UiMainPanel/SectionCard/Bg");
    const auto mid = At(static_cast<int>(card.center().x), static_cast<int>(height() - card.center().y));
    EXPECT_GT(mid[0], mid[2]);
}

TEST_F(HubPictures, TheSettingsPanelAndTheMoneyFlyIn) {
    Boot();
    Tap("Canvas/UiMainPanel/setting");
    StepSeconds(0.3);
    Shot("settings");
    Tap("Canvas/UISettingPanel/Window/btn_Close");
    GameMananger::_instance.get()->AddGold(1200, 0);
    StepSeconds(0.5);
    Shot("money");
}

TEST_F(HubPictures, TheLoadingPageAndTheBattleOfTheCard) {
    Boot();
    Tap("Canvas/UiMainPanel/GoStartBtn/SlierButton");
    Step(20);
    Shot("loading");
    const std::string battle = Data::GetSceneData(GameMananger::_instance.get()->SceneIndex)->SceneName;
    for (int i = 0; i < 600 && world().activeSceneName() != battle; ++i) Step();
    ASSERT_EQ(world().activeSceneName(), battle);
    // Mid-fight: the first wave has come into view and the gun is firing at it.
    battle_test::GunAimer finger;
    for (int i = 0; i < 60 * 4; ++i) {
        finger.Tick();
        Step();
    }
    Shot("battle");
    // The result screen of the won battle.
    for (int i = 0; i < 60 * 240 && world().activeSceneName() != "BalanceScene"; ++i) {
        finger.Tick();
        Step();
    }
    ASSERT_EQ(world().activeSceneName(), "BalanceScene");
    StepSeconds(1);
    Shot("result");
}

}  // namespace
