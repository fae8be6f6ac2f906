/*
 * Drives the settings panel through a running hub and checks what the player sees, the save and
 * the pause state. Tests boot the hub, open the panel by its button or through the UI manager in
 * battle, then tap parts found by their path under the panel's window. FakeBattle stands in for
 * the battle: it counts calls and holds the exit confirmation until a test fires it. The
 * sensitivity runs from 0 to 20 in the save and from 0 to 1 on the slider.
 */
#include "game/hub/UISettingPanel.h"

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/core/Data.h"
#include "game/core/services/HubLinks.h"
#include "tests/hub/HubFixture.h"

namespace hub {
namespace {

// The battle's side of the settings panel, recorded.
struct FakeBattle : ISettingsBattleLink {
    int limits = 0;
    int asked = 0;
    // Kept rather than run, so a test can check the state while the dialog is still waiting for
    // its answer.
    std::function<void()> confirm;
    void SetLimit() override { ++limits; }
    void OpenHeroExitHitPanel(std::function<void()> c) override {
        ++asked;
        confirm = std::move(c);
    }
};

class Settings : public HubFixture {
protected:
    // Each FakeBattle is a local of its test body and is already destroyed here, so the link to it
    // is cleared before the base teardown runs.
    void TearDown() override {
        HubServices::Install(nullptr);
        HubFixture::TearDown();
    }
    // Opens the panel from the hub's button and waits out the pop-in (on real time).
    void OpenFromHub() {
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(TapHub("setting"));
        StepSeconds(0.2);
        ASSERT_NE(panel(), nullptr);
    }
    // Null when the manager has no such panel or holds another type, which PanelOpen relies on.
    UISettingPanel* panel() const {
        return dynamic_cast<UISettingPanel*>(
            UiMananger::Get()->GetUibasic(ClassEnum::UIType::UISettingPanel));
    }
    // Needs an existing panel, since panel() is not checked here. An unknown path gives null.
    eng::GameObject* Part(const std::string& path) const {
        eng::Transform* t = panel()->transform().Find("Window/" + path);
        return t ? t->gameObject() : nullptr;
    }
    bool TapPart(const std::string& path) { return Tap(Part(path)); }
    // For "btn_Music" the path is "btn_MusicRow/btn_Music/Text". A wrong row name would
    // dereference null.
    eng::Text* Label(const std::string& row) const {
        return Part(row + "Row/" + row + "/Text")->GetComponent<eng::Text>();
    }
    eng::Slider& slider() const { return *panel()->slider_Speed.get(); }
    std::string SpeedText() const { return Part("text_Speed")->GetComponent<eng::Text>()->text; }
    bool PanelOpen() const { return panel() && panel()->gameObject()->activeSelf(); }
    // Into the battle of the hub's card, its display the current screen as the battle display makes it.
    void EnterBattle() {
        ASSERT_TRUE(TapHub("GoStartBtn/SlierButton"));
        ASSERT_TRUE(StepUntilScene(Data::GetSceneData(gm().SceneIndex)->SceneName));
        UiMananger::Get()->CurrntUIType = ClassEnum::UIType::UICon;
        UiMananger::Get()->OpenUi(ClassEnum::UIType::UISettingPanel);
        StepSeconds(0.2);
        ASSERT_TRUE(PanelOpen());
    }
};

TEST_F(Settings, OpeningPausesTheGameAndEveryWayOutResumesIt) {
    BootToHub();
    // The passes share one boot, so each way out must leave the hub fit to open the panel again.
    for (const char* way : {"btn_Close", "btn_Yes", "btn_MainPage"}) {
        SCOPED_TRACE(way);
        OpenFromHub();
        EXPECT_EQ(eng::Time::timeScale(), 0);
        EXPECT_TRUE(gm().IsSetting);
        EXPECT_TRUE(gm()._IsStopGameActivity);
        // Set to non-default values in each pass, so that the checks after the tap prove a reset.
        gm().balanceMoney = 300;
        gm().NeedToShowThanks = true;
        ASSERT_TRUE(TapPart(way));
        EXPECT_FALSE(PanelOpen());
        EXPECT_EQ(eng::Time::timeScale(), 1);
        EXPECT_FALSE(gm().IsSetting);
        EXPECT_FALSE(gm()._IsStopGameActivity);  // the start button works again
        EXPECT_EQ(gm().balanceMoney, 0);
        EXPECT_FALSE(gm().NeedToShowThanks);
        EXPECT_EQ(world().activeSceneName(), "StartScene");  // the hub's HOME only closes
        EXPECT_EQ(save().tili, 10);
    }
}

TEST_F(Settings, SwitchesShowTheirStateAndChangeTheSave) {
    // Seeded before the boot, with one switch on and two off, so both starting states are covered.
    SeedSave([](PlayerInfo& p) {
        p.MusicOpen = true;
        p.SoundOpen = false;
        p.ShakeOpen = false;
    });
    BootToHub();
    OpenFromHub();
    const eng::Color white{1, 1, 1, 1};
    const eng::Color gray = panel()->ColorGray;
    // With equal colours the label checks below could not tell on from off.
    ASSERT_NE(gray, white);
    struct Row {
        const char* name;
        // A pointer to member lets one loop read a different switch of the save for each row.
        bool PlayerInfo::*field;
        bool on;
    } rows[] = {{"btn_Music", &PlayerInfo::MusicOpen, true},
                {"btn_Sound", &PlayerInfo::SoundOpen, false},
                {"btn_Shake", &PlayerInfo::ShakeOpen, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Label(r.name)->text, r.on ? "Open" : "Close");
        EXPECT_EQ(Label(r.name)->color, r.on ? white : gray);
        EXPECT_EQ(Part(std::string(r.name) + "Row/" + r.name)->GetComponent<eng::Image>()->sprite,
                  r.on ? panel()->sprite_Open : panel()->sprite_Close);
        ASSERT_TRUE(TapPart(std::string(r.name) + "Row/" + r.name));
        EXPECT_EQ(save().*r.field, !r.on);
        EXPECT_EQ(Label(r.name)->text, r.on ? "Close" : "Open");
        EXPECT_EQ(Label(r.name)->color, r.on ? gray : white);
    }
    // Music off silences the hub's music loop; on again brings it back.
    ASSERT_TRUE(hub()->bg);
    // The loop tapped music once, from on to off, so the volume is 0 before the next tap.
    EXPECT_EQ(hub()->bg->volume, 0);
    ASSERT_TRUE(TapPart("btn_MusicRow/btn_Music"));
    EXPECT_EQ(hub()->bg->volume, 1);

    // The settings reach the file at the next save moment.
    ASSERT_TRUE(TapPart("btn_Close"));
    world().AppPause(true);
    const PlayerInfo disk = SavedOnDisk();
    // Music was tapped twice and is back on; sound and shake were tapped once, from off to on.
    EXPECT_TRUE(disk.MusicOpen);
    EXPECT_TRUE(disk.SoundOpen);
    EXPECT_TRUE(disk.ShakeOpen);
}

// Opening and closing, each time on a new hub (a new panel reads the save
// again), gives back the sensitivity it started with, for every value.
TEST_F(Settings, TheSensitivitySurvivesOpeningAndClosingWithoutDrifting) {
    BootToHub();
    for (int s = 0; s <= 20; ++s) {
        SCOPED_TRACE(s);
        save().Sensitivity = s;
        for (const char* way : {"btn_Close", "btn_Yes"}) {
            world().LoadScene("StartScene");
            Step(2);
            OpenFromHub();
            // Checked before closing, so a wrong reading of the save shows up apart from a wrong
            // write on the way out.
            EXPECT_EQ(SpeedText(), std::to_string(s));
            ASSERT_TRUE(TapPart(way));
            EXPECT_EQ(save().Sensitivity, s) << way;
        }
    }
}

TEST_F(Settings, TheSliderChangesTheSensitivityOnCloseAndTheButtonsAtOnce) {
    BootToHub();
    OpenFromHub();
    ASSERT_FLOAT_EQ(slider().value(), 0.5f);
    slider().SetValue(0.73f);  // a drag
    // 0.73 of 20 is 14.6, and the panel shows 14: the fraction is dropped, not rounded.
    EXPECT_EQ(SpeedText(), "14");
    EXPECT_EQ(save().Sensitivity, 10);  // only the closing saves it
    ASSERT_TRUE(TapPart("btn_Yes"));
    EXPECT_EQ(save().Sensitivity, 14);

    OpenFromHub();
    // This stands for 19, so a step of two would reach 21; the button must stop at 20.
    slider().SetValue(0.95f);
    ASSERT_TRUE(TapPart("btn_Add"));
    EXPECT_FLOAT_EQ(slider().value(), 1);
    EXPECT_EQ(save().Sensitivity, 20);  // at once
    EXPECT_EQ(SpeedText(), "20");
    ASSERT_TRUE(TapPart("btn_Add"));
    EXPECT_FLOAT_EQ(slider().value(), 1);
    EXPECT_EQ(save().Sensitivity, 20);

    // Steps down by two, and not below 0.
    ASSERT_TRUE(TapPart("btn_Reduce"));
    EXPECT_EQ(save().Sensitivity, 18);
    // This stands for 1, so a step of two would give -1; the button must stop at 0.
    slider().SetValue(0.05f);
    ASSERT_TRUE(TapPart("btn_Reduce"));
    EXPECT_FLOAT_EQ(slider().value(), 0);
    EXPECT_EQ(save().Sensitivity, 0);
    ASSERT_TRUE(TapPart("btn_Reduce"));
    EXPECT_EQ(save().Sensitivity, 0);
    // Closing saves the slider's value too, and must leave the 0 already stored by the button.
    ASSERT_TRUE(TapPart("btn_Close"));
    EXPECT_EQ(save().Sensitivity, 0);
}

TEST_F(Settings, InBattleASensitivityChangeReachesTheAimingAndHomeLeavesForTheHub) {
    FakeBattle battle;
    HubServices::Install(&battle);
    BootToHub();
    EnterBattle();
    // Remembered so the check below measures only what this exit adds.
    const int interstitials = gm().ShowIntersAdTime;
    // 0.8 of 20 is 16, which differs from the 10 the save starts with, so closing counts as a
    // change.
    slider().SetValue(0.8f);
    ASSERT_TRUE(TapPart("btn_Close"));
    EXPECT_EQ(save().Sensitivity, 16);
    EXPECT_EQ(battle.limits, 1);  // the aiming follows the new sensitivity

    UiMananger::Get()->OpenUi(ClassEnum::UIType::UISettingPanel);
    StepSeconds(0.2);
    ASSERT_TRUE(TapPart("btn_Close"));
    EXPECT_EQ(battle.limits, 1);  // nothing changed, nothing re-derived

    UiMananger::Get()->OpenUi(ClassEnum::UIType::UISettingPanel);
    StepSeconds(0.2);
    ASSERT_TRUE(TapPart("btn_MainPage"));
    EXPECT_FALSE(gm().IsSetting);
    EXPECT_EQ(save().tili, 9);  // leaving costs one stamina point
    EXPECT_EQ(gm().ShowIntersAdTime, interstitials + 1);
    // The interstitial (when the stand-in has one ready) holds the game meanwhile.
    ASSERT_TRUE(StepUntilScene("StartScene", 1200));
    Step(2);
    ASSERT_NE(hub(), nullptr);
    // The panel paused the game, so leaving through HOME has to restore the time scale as closing
    // does.
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(UiMananger::Get()->CurrntUIType, ClassEnum::UIType::UiMainPanel);
}

TEST_F(Settings, LeavingAHeroRunWaitsForTheConfirmation) {
    FakeBattle battle;
    HubServices::Install(&battle);
    BootToHub();
    EnterBattle();
    const std::string battleScene = world().activeSceneName();
    // Set once the battle is up, so the hero type affects the exit and not the way in.
    gm().gameType = ClassEnum::GameType::Hero;
    ASSERT_TRUE(TapPart("btn_MainPage"));
    EXPECT_EQ(battle.asked, 1);
    EXPECT_FALSE(PanelOpen());  // hidden behind the dialog, not closed
    // Gives an unwanted scene change time to happen before the checks that nothing has moved.
    StepSeconds(1);
    EXPECT_EQ(world().activeSceneName(), battleScene);
    EXPECT_EQ(save().tili, 10);
    // Calling an empty std::function throws, so its presence is asserted first.
    ASSERT_TRUE(battle.confirm);
    battle.confirm();
    // The stamina point is taken within the callback itself, before any further step.
    EXPECT_EQ(save().tili, 9);
    EXPECT_TRUE(StepUntilScene("StartScene", 1200));
}

TEST_F(Settings, WithNoBattleDialogAHeroExitGoesAheadRatherThanLeaveTheGamePaused) {
    // No battle link is installed in this test, so there is nobody to ask for a confirmation.
    BootToHub();
    EnterBattle();
    gm().gameType = ClassEnum::GameType::Hero;
    ASSERT_TRUE(TapPart("btn_MainPage"));
    EXPECT_EQ(save().tili, 9);
    EXPECT_TRUE(StepUntilScene("StartScene", 1200));
}

}  // namespace
}  // namespace hub
