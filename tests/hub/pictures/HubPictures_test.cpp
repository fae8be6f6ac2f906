/*
 * Boots the hub, on a save written first where a test needs one, drives it with taps and stepped
 * frames, and measures colours in the rendered image. Object paths give the screen rects to
 * measure, so a widget that is laid out but not drawn fails its check. Shot and Render refresh the
 * image the colour checks read, while taps and steps move the world on, so a picture comes before
 * the checks about it. The last test follows the start button through loading and a whole battle
 * to the result screen.
 */
#include "tests/hub/pictures/HubPictures.h"

#include <algorithm>
#include <array>
#include <functional>

#include "bench/support/ScriptedAimer.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/RectLayout.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/SaveRecords.h"
#include "game/core/UiMananger.h"
#include "game/hub/UIMoneyPanel.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/PictureFixture.h"

namespace {
using hub::HubPictures;

TEST_F(HubPictures, TheHubShowsItsCardStartButtonAndCounters) {
    Boot();
    Shot("hub");
    // The orange start button and the section picture are where the layout puts them.
    const eng::Rect start = ScreenOf("Canvas/UiMainPanel/GoStartBtn/SlierButton");
    EXPECT_GT(Near(start, {240, 138, 36}, 50), static_cast<int>(start.width * start.height * 0.3f));
    const eng::Rect card = ScreenOf("Canvas/UiMainPanel/SectionCard/Bg");
    EXPECT_GT(card.width, 500);
    // The test is inverted: the dark panel colour shows where no picture covers the card, so it
    // may fill less than a fifth of the rect.
    EXPECT_LT(Near(card, {34, 48, 74}, 12), static_cast<int>(card.width * card.height * 0.2f))
        << "the section picture is missing";
}

TEST_F(HubPictures, AHardReplayOfAnEarlierSection) {
    Boot([](PlayerInfo& p) {
        // Sections hold 15 levels, so 38 is level 8 of section 3 (30 + 8), matching the 8 in the
        // lists below.
        p.wave = 38;
        p.gold = 128400;
        p.diamond = 265;
        p.SectionInfo_Simple = {16, 16, 8};
        p.SectionInfo_Now = {1, 1, 8};
        p.SectionInfo_Hard = {4, 1, 1};
        // The bits 2, 4 and 8 mark normal milestones as claimed. Section 3 at level 8 has reached
        // just the first, and Hard progress of 4 reaches none, so no section reward is pending on
        // this entry.
        p.SectionReward = {2 | 4 | 8, 2 | 4 | 8, 2};
    });
    Shot("hub-section3");
    // Two steps left from section 3 reach an earlier section whose normal levels are all done (16
    // means 15 finished).
    Tap("Canvas/UiMainPanel/SectionCard/L");
    Tap("Canvas/UiMainPanel/SectionCard/L");
    Step(15);
    Shot("hub-hard");
    // The Hard picture is the red-dusk one: more red than blue in its middle.
    Render();
    const eng::Rect card = ScreenOf("Canvas/UiMainPanel/SectionCard/Bg");
    // Screen y grows upwards but image rows count from the top, hence the height minus y.
    const auto mid = At(static_cast<int>(card.center().x), static_cast<int>(height() - card.center().y));
    EXPECT_GT(mid[0], mid[2]);
}

TEST_F(HubPictures, TheSettingsPanelAndTheMoneyFlyIn) {
    Boot();
    Render();
    const std::string behind = "Canvas/UiMainPanel/BuildGun";  // a hub button the panels dim
    // The undimmed sample has to be taken before a panel opens; both dimming checks below compare
    // against it.
    const auto hub = CentreOf(behind);

    Tap("Canvas/UiMainPanel/setting");
    StepSeconds(0.3);
    Shot("settings");
    const std::string w = "Canvas/UISettingPanel/Window";
    EXPECT_TRUE(Darker(CentreOf(behind), hub, 0.6f)) << "the dim does not cover the hub";
    EXPECT_TRUE(Covers(w, {34, 48, 74}, 0.4f, 16)) << "the window body";
    EXPECT_TRUE(Covers(w + "/btn_Close", {192, 68, 60}, 0.4f)) << "the red close button";
    for (const char* row : {"btn_MusicRow/btn_Music", "btn_SoundRow/btn_Sound", "btn_ShakeRow/btn_Shake"})
        EXPECT_TRUE(Covers(w + "/" + row, {76, 196, 96}, 0.4f)) << row << " is not drawn switched on";
    EXPECT_TRUE(Covers(w + "/slider_Speed/Fill", {224, 160, 48}, 0.6f)) << "the sensitivity fill";
    EXPECT_TRUE(Covers(w + "/btn_MainPage", {60, 111, 180}, 0.5f)) << "the blue HOME button";
    EXPECT_TRUE(Covers(w + "/btn_Yes", {76, 168, 92}, 0.5f)) << "the green OK button";
    // Letters: the cream title and the white labels of the rows.
    EXPECT_GT(Near(ScreenOf(w + "/Title"), {242, 230, 200}, 30), 400) << "the title";
    EXPECT_GT(Near(ScreenOf(w + "/btn_MusicRow/Title"), {255, 255, 255}, 30), 150) << "the Music label";

    Tap(w + "/btn_Close");
    // The settings panel is closed first, so the shade measured later comes from the fly-in alone.
    GameMananger::_instance.get()->AddGold(1200, 0);
    StepSeconds(0.5);
    Shot("money");
    eng::GameObject* panel = Find("Canvas/UIMoneyPanel");
    ASSERT_NE(panel, nullptr) << "the fly-in did not open";
    const auto* money = panel->GetComponent<UIMoneyPanel>();
    ASSERT_EQ(money->GoldList.size(), static_cast<size_t>(UIMoneyPanel::kCoins));
    // Mid-flight: the coins are drawn, and the first have left the burst for the gold counter.
    const eng::Rect start = ScreenOf("Canvas/UIMoneyPanel/OriginalPos");
    int drawn = 0;
    float highest = start.center().y;
    for (const auto& coin : money->GoldList) {
        // The ScreenOf call above has already updated the layouts, so the coin rects can be read
        // directly.
        const eng::Rect r = eng::RectLayout::ScreenRect(coin->transform());
        if (Near(r, {244, 180, 40}, 60) > static_cast<int>(r.width * r.height * 0.3f)) ++drawn;
        highest = std::max(highest, r.center().y);
    }
    // Up to two coins may miss the 30 percent colour share without failing the test.
    EXPECT_GE(drawn, UIMoneyPanel::kCoins - 2) << "coins missing from the picture";
    EXPECT_GT(highest, start.center().y + 100) << "no coin is on its way to the counter";
    EXPECT_GT(Near(ScreenOf("Canvas/UIMoneyPanel/text_money"), {255, 255, 255}, 30), 600) << "the +1200";
    EXPECT_TRUE(Darker(CentreOf(behind), hub, 0.85f)) << "the fly-in's shade";
}

TEST_F(HubPictures, TheLoadingPageAndTheBattleOfTheCard) {
    Boot();
    Tap("Canvas/UiMainPanel/GoStartBtn/SlierButton");
    Step(20);
    Shot("loading");
    // The tap has chosen the level by now, so SceneIndex names the scene to wait for.
    const std::string battle = Data::GetSceneData(GameMananger::_instance.get()->SceneIndex)->SceneName;
    for (int i = 0; i < 600 && world().activeSceneName() != battle; ++i) Step();
    ASSERT_EQ(world().activeSceneName(), battle);
    // Mid-fight: the first wave has come into view and the gun is firing at it.
    battle_test::GunAimer finger;
    for (int i = 0; i < 60 * 4; ++i) {
        // The aimer acts before each step so that the frame sees its input.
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
