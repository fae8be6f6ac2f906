/*
 * Runs the second hub from prepared saves and checks its level grid, mode carousel, section locks,
 * stamina, pop-up order, layout and clean-up. Each test seeds or changes save() and gm(), lets the
 * hub build itself from them, then taps, broadcasts events or steps time and reads the scene
 * again. gm() and save() outlive a hub, so entering the scene anew tests what is restored from
 * them. Positions are valid after the layout pass, which tests call by hand before measuring.
 * Stamina and offline time follow wallClock_, which a test moves itself; animations follow the
 * steps.
 */
#include <cmath>
#include <ostream>

#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Toggle.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/GameSettings.h"
#include "game/core/MyGame.h"
#include "game/core/services/HubLinks.h"
#include "game/economy/BoxObj.h"
#include "game/economy/UiParachute.h"
#include "game/hub/HubRules.h"
#include "tests/hub/SecondHubFixture.h"
#include "tests/support/CaseName.h"

namespace hub {
namespace {

using ClassEnum::GameType;

// Adds readers for the three mode buttons and a way to enter the hub a second time within one
// test.
class SecondHub : public SecondHubFixture {
protected:
    // Positions are local to the Modes parent, the same space as the hub's startpos, so the two
    // can be compared directly.
    eng::Vec3 ModeAt(const char* mode) const {
        return Part2(std::string("Modes/") + mode)->transform().localPosition();
    }
    // Reads x alone, standing for a button that is scaled evenly.
    float ModeScale(const char* mode) const {
        return Part2(std::string("Modes/") + mode)->transform().localScale().x;
    }
    // The hub scene again, as after a battle: a new hub built from the save.
    void ReenterHub() {
        // The old hub goes with its scene, so pointers to its parts must be fetched again after
        // this call. Two steps give the new one time to be built.
        world().LoadScene("StartScene");
        Step(2);
        ASSERT_NE(hub2(), nullptr);
    }
};

TEST_F(SecondHub, TheSettingPicksTheHubAndOnlyOneIsBuilt) {
    // The fixture has already chosen the second hub's prefab; the checks below show that the boot
    // followed that choice.
    EXPECT_EQ(GameSettings::HubPrefab(), "Hub/UiMainPanel_Copy");
    BootToHub2();
    EXPECT_EQ(Find("Canvas/UiMainPanel"), nullptr);
    // Looking for the base class finds either kind of hub, so a count of one rules out both being
    // built side by side.
    EXPECT_EQ(Find("Canvas")->GetComponentsInChildren<HubBase>().size(), 1u);
    EXPECT_EQ(ui().GetUibasic(ClassEnum::UIType::UiMainPanel), hub2());
    EXPECT_EQ(IHubPanel::Live(), static_cast<IHubPanel*>(hub2()));
    EXPECT_EQ(IHubPanel::Live()->MiddleRoot(), &Part2("middleRoot")->transform());
    EXPECT_EQ(IHubPanel::Live()->GetAwaredRoot(ClassEnum::AwaredType::Gold),
              &Part2("GoldBar/Icon")->transform());
    EXPECT_EQ(Text2("GoldBar/gold"), "500");
    // Ten is full stamina, and at full there is nothing to count down, so the recovery text is
    // hidden.
    EXPECT_EQ(Text2("StaminaBar/tili"), "10");
    EXPECT_FALSE(Shown2("StaminaBar/text_Recover"));
}

TEST_F(SecondHub, TheDefaultSettingStillBuildsTheFirstHub) {
    // The setting must change before the boot, since the prefab is picked while the hub is being
    // built.
    ASSERT_TRUE(eng::Settings::Set("hub", "UiMainPanel"));
    EXPECT_EQ(GameSettings::HubPrefab(), "Hub/UiMainPanel");
    BootToHub();
    // A hub is there, but not of the second kind, so the typed accessor gives null.
    EXPECT_EQ(hub2(), nullptr);
    EXPECT_EQ(Find("Canvas")->GetComponentsInChildren<HubBase>().size(), 1u);
}

// ---- levels ----

struct GridCase {
    // One wave with the section it opens on. Sections hold eleven levels, so section n begins at
    // (n - 1) * 11 + 1: section 10 begins at 100.
    const char* name;
    int wave;
    std::string stage;
    int firstLevel;
    int newestButton;  // 1..11, 0 for none on this section
    bool left, right;
    friend void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }
};

class LevelGrid : public SecondHub, public ::testing::WithParamInterface<GridCase> {};

// Opens the section of the newest level and checks its eleven buttons one by one; the states
// follow from comparing a button's level with the wave.
TEST_P(LevelGrid, TheSectionShowsItsElevenLevels) {
    const GridCase& c = GetParam();
    BootWith([&](PlayerInfo& p) { p.wave = c.wave; });
    EXPECT_EQ(Text2("LevelCard/text_Stage"), c.stage);
    EXPECT_EQ(Shown2("LevelCard/L"), c.left);
    EXPECT_EQ(Shown2("LevelCard/R"), c.right);
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        // The buttons count from 1: with firstLevel 100, button 11 is level 110.
        const int level = c.firstLevel + i - 1;
        // The array counts from 0 while the prefab's names count from 1, hence the shift.
        const ClassEnum::LevelComponet& b = hub2()->levelArray[static_cast<size_t>(i - 1)];
        EXPECT_EQ(b.wave, level);
        EXPECT_EQ(b.num->text, std::to_string(level));  // the plate of the newest level is hidden
        // With newestButton 0 no button matches, and the eleven are expected in their ordinary
        // look.
        const bool newest = i == c.newestButton;
        EXPECT_EQ(Shown2(Level(i) + "Select"), newest);
        EXPECT_EQ(Shown2(Level(i) + "Di"), !newest);
        // The newest level is neither done nor locked, so neither icon is demanded of it.
        if (level != c.wave) {
            EXPECT_EQ(Sprite2(Level(i) + "Icon"), level < c.wave ? "Sprite/Yes" : "Sprite/Lock");
        }
        // The connector uses the reached sprite for the newest level as well; it changes to the
        // other sprite for levels beyond the wave.
        EXPECT_EQ(b.online->sprite, level > c.wave ? "Sprite/E" : "Sprite/F");
        EXPECT_EQ(Shown2(Level(i) + "onLine"), i != 1);  // the first level has no connector
        // A special level carries a small badge of its kind, never a wide wave banner.
        const ::SceneData* row = Data::GetSceneData(level);
        // Levels beyond the table have no row of their own and borrow the one their number maps
        // to. Without this step such a level would stop the test at the null check.
        if (!row) row = Data::GetSceneData(HubRules::SceneRowOfLevel(level));
        ASSERT_NE(row, nullptr);
        const bool special = row->GameType != ClassEnum::GameNpcType::One;
        EXPECT_EQ(Shown2(Level(i) + "Special"), special);
        if (special) {
            EXPECT_EQ(Sprite2(Level(i) + "Special"), row->GameType == ClassEnum::GameNpcType::Gold
                                                         ? "UI/Hub/SpecialGold"
                                                         : "UI/Hub/SpecialDrone");
        }
    }
}

// Wave 1 and wave 12 are the first levels of their sections, wave 110 the last of its own. In
// these cases the hub opens on the newest section, so the right arrow is hidden, and the left one
// appears from section 2 on.
INSTANTIATE_TEST_SUITE_P(Waves, LevelGrid,
                         ::testing::Values(GridCase{.name = "wave 1",
                                                    .wave = 1,
                                                    .stage = "STAGE 1",
                                                    .firstLevel = 1,
                                                    .newestButton = 1,
                                                    .left = false,
                                                    .right = false},
                                           GridCase{.name = "wave 12",
                                                    .wave = 12,
                                                    .stage = "STAGE 2",
                                                    .firstLevel = 12,
                                                    .newestButton = 1,
                                                    .left = true,
                                                    .right = false},
                                           GridCase{.name = "wave 110",
                                                    .wave = 110,
                                                    .stage = "STAGE 10",
                                                    .firstLevel = 100,
                                                    .newestButton = 11,
                                                    .left = true,
                                                    .right = false}),
                         eng::test::NameCase());

TEST_F(SecondHub, TheNumberPlateDrawsOneOrTwoDigits) {
    // Wave 110 lies in section 10, which needs both digits: ji1 shows 1 and ji2 shows 0.
    BootWith([](PlayerInfo& p) { p.wave = 110; });
    EXPECT_EQ(Sprite2("LevelCard/Plate/ji1"), "Sprite/1");
    EXPECT_EQ(Sprite2("LevelCard/Plate/ji2"), "Sprite/0");
    EXPECT_TRUE(Shown2("LevelCard/Plate/ji2"));
    // Two steps back lead from section 10 to section 8. The second digit must then be hidden, or
    // its old 0 would make the plate read 80.
    for (int s = 0; s < 2; ++s) ASSERT_TRUE(Tap2("LevelCard/L"));
    EXPECT_EQ(Text2("LevelCard/text_Stage"), "STAGE 8");
    EXPECT_EQ(Sprite2("LevelCard/Plate/ji1"), "Sprite/8");
    EXPECT_FALSE(Shown2("LevelCard/Plate/ji2"));
    EXPECT_TRUE(Shown2("LevelCard/R"));
}

TEST_F(SecondHub, AnEarlierSectionShowsEveryLevelDoneAndAnOldLevelIsChosenByATap) {
    // Wave 12 is the first level of section 2, so section 1 lies wholly behind the player and can
    // be replayed.
    BootWith([](PlayerInfo& p) { p.wave = 12; });
    ASSERT_TRUE(Tap2("LevelCard/L"));
    EXPECT_EQ(Text2("LevelCard/text_Stage"), "STAGE 1");
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(Sprite2(Level(i) + "Icon"), "Sprite/Yes") << i;
    EXPECT_FALSE(Shown2("LevelCard/L"));
    EXPECT_TRUE(Shown2("LevelCard/R"));
    ASSERT_TRUE(Tap2(Level(4) + "Icon"));
    EXPECT_EQ(hub2()->indexLevel, 4);
    // Choosing an old level is a replay, and clearing this flag is what marks it as one.
    EXPECT_FALSE(gm().isNewWave);
    EXPECT_EQ(hub2()->RandomIndex(), 4);
    EXPECT_EQ(gm()._isselectWave, 4);
    // Back on the newest section a locked level cannot be chosen.
    ASSERT_TRUE(Tap2("LevelCard/R"));
    // Button 3 of section 2 is level 12 + 2 = 14, beyond wave 12. The tap reaches the button but
    // must leave the earlier choice of 4 in place.
    ASSERT_TRUE(Tap2(Level(3) + "Icon"));
    EXPECT_EQ(hub2()->indexLevel, 4);
}

TEST_F(SecondHub, ALevelPastTheSceneTableStillDrawsAndStarts) {
    BootWith([](PlayerInfo& p) { p.wave = 300; });
    // Level 300 is in the section that begins at 27 * 11 + 1 = 298, so its second button shows
    // 299.
    EXPECT_EQ(Text2(Level(2) + "Di/Num"), "299");
    // The chosen scene index stays at the level number itself here; it is not folded back to a
    // table row.
    EXPECT_EQ(gm().SceneIndex, 300);
    EXPECT_EQ(gm()._isselectWave, 300);
}

// ---- the carousel and the locks ----

TEST_F(SecondHub, TheCarouselTurnsTheModesThroughTheCentre) {
    // Wave 30 is past the guide, whose mask would stop the taps on the arrows.
    BootWith([](PlayerInfo& p) { p.wave = 30; });
    // The centre is taken from the hub, so moving the row in the prefab does not break the
    // comparisons.
    const eng::Vec3 centre = hub2()->startpos;
    EXPECT_EQ(gm().gameType, GameType::Start);
    EXPECT_EQ(ModeAt("StartMode"), centre);
    struct Turn {
        const char* arrow;
        GameType mode;
        const char* centreButton;
        bool levelsShown;
    } turns[] = {{"Modes/gameL", GameType::Hero, "HeroMode", false},
                 {"Modes/gameR", GameType::Start, "StartMode", true},
                 {"Modes/gameR", GameType::True, "TrueMode", true},
                 {"Modes/gameR", GameType::Hero, "HeroMode", false}};
    // The right arrow goes from Start to True to Hero and back to Start; the left arrow goes the
    // other way. The list starts with a left turn, undoes it, then runs on to the right, which
    // leaves Hero in the centre for the checks after the loop.
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.centreButton);
        ASSERT_TRUE(Tap2(t.arrow));
        EXPECT_EQ(gm().gameType, t.mode);  // at once, before the turn ends
        // The mode is set with the tap, but the buttons need time to slide, so positions and scale
        // are read after 0.3 s.
        StepSeconds(0.3);
        EXPECT_EQ(ModeAt(t.centreButton), centre);
        EXPECT_FLOAT_EQ(ModeScale(t.centreButton), 1.0f);
        // Start and True share the level grid, while Hero swaps it for its own progress bar;
        // exactly one of the two is visible.
        EXPECT_EQ(Shown2("LevelCard/levelCon"), t.levelsShown);
        EXPECT_EQ(Shown2("LevelCard/heroCon"), !t.levelsShown);
    }
    // The two side buttons stand left and right, raised and smaller.
    const eng::Vec3 left = ModeAt("TrueMode"), right = ModeAt("StartMode");
    EXPECT_FLOAT_EQ(left.x, -275);
    EXPECT_FLOAT_EQ(right.x, 275);
    EXPECT_FLOAT_EQ(left.y, centre.y + 41);
    EXPECT_FLOAT_EQ(ModeScale("TrueMode"), 0.7f);
    // Two quick taps turn twice: the second starts from where the first ends.
    ASSERT_TRUE(Tap2("Modes/gameL"));
    // From Hero the first tap leads to True and the second to Start. It arrives while the first
    // turn is still running, so the buttons must end exactly on their places and not on a point in
    // between.
    ASSERT_TRUE(Tap2("Modes/gameL"));
    StepSeconds(0.3);
    EXPECT_EQ(gm().gameType, GameType::Start);
    EXPECT_EQ(ModeAt("StartMode"), centre);
}

TEST_F(SecondHub, ASecondCarouselSetUpStillTurnsOnceAndClicksOncePerTap) {
    BootWith([](PlayerInfo& p) { p.wave = 30; });
    // Sets the carousel up again on a hub that already did so while booting. A second set of
    // handlers would turn the row twice for one tap: from Start past Hero to True.
    hub2()->GameSortInfo();
    StepSeconds(0.5);  // the clicks of the boot are over
    // Counting from a baseline leaves out sounds that are still playing; exactly one more is
    // expected after the tap.
    const int clicks = Playing(DBMusic::Clik);
    ASSERT_TRUE(Tap2("Modes/gameL"));
    EXPECT_EQ(Playing(DBMusic::Clik), clicks + 1);
    StepSeconds(0.3);
    EXPECT_EQ(gm().gameType, GameType::Hero) << "one turn, not two";
    EXPECT_EQ(ModeAt("HeroMode"), hub2()->startpos);
}

TEST_F(SecondHub, TheNewLevelBannerComesFromPastTheLeftEdgeAndLeavesNothingBehind) {
    BootWith([](PlayerInfo& p) { p.wave = 30; });
    hub2()->OpenNewWave();
    // The banner has just been opened, and its rectangle is meaningful after a layout pass.
    eng::EventSystem::current().UpdateLayouts();
    eng::GameObject* banner = Part2("LevelCard/_OpenNewWaveTran");
    ASSERT_NE(banner, nullptr);
    const eng::Rect canvas = eng::RectLayout::ScreenRect(Find("Canvas")->transform());
    eng::Rect at = eng::RectLayout::ScreenRect(banner->transform());
    // Its right edge may lie at most half a unit inside the canvas's left edge, which allows for
    // rounding.
    EXPECT_LE(at.x + at.width, canvas.x + 0.5f) << "it starts out of sight";
    // Shortly after half a second the banner rests, centred across the level card.
    StepSeconds(0.55);
    at = eng::RectLayout::ScreenRect(banner->transform());
    EXPECT_NEAR(at.center().x, eng::RectLayout::ScreenRect(Part2("LevelCard")->transform()).center().x, 1);
    // In total 3.85 s have passed and it is leaving but still active; half a second later it must
    // be switched off. Timing changes to the banner have to keep both readings on their sides of
    // the end.
    StepSeconds(3.3);  // past its rest, part way out
    ASSERT_TRUE(banner->activeInHierarchy());
    StepSeconds(0.5);
    EXPECT_FALSE(banner->activeInHierarchy()) << "out of sight, and no end of it left at the edge";
}

TEST_F(SecondHub, TheSavedModeComesToTheCentreOnEntering) {
    BootWith([](PlayerInfo& p) { p.wave = 30; });
    // The mode is kept in gm(), which survives the scene change, so the new hub can bring its
    // button to the centre.
    gm().gameType = GameType::True;
    ReenterHub();
    StepSeconds(0.3);
    EXPECT_EQ(ModeAt("TrueMode"), hub2()->startpos);
    EXPECT_EQ(gm().gameType, GameType::True);
    // A mode the other hub left behind becomes the centre button's.
    gm().gameType = GameType::Hard;
    // Hard has no button on this carousel. The hub falls back to Start and writes that into gm(),
    // so the next battle matches the button on show.
    ReenterHub();
    EXPECT_EQ(ModeAt("StartMode"), hub2()->startpos);
    EXPECT_EQ(gm().gameType, GameType::Start);
}

// One mode and progress with the answer expected from the start button. The tip counts in locked
// cases and sceneIndex in open ones; the other value is not looked at.
struct LockCase {
    const char* name;
    const char* arrow;  // brings the mode to the centre
    // wave is the progress in the normal levels, which opens sections; herowave and trueWave say
    // which section of the mode is next.
    int wave, herowave, trueWave;
    STR tip;  // the tip of a locked section
    bool starts;
    int sceneIndex;
    friend void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }
};

class Locks : public SecondHub, public ::testing::WithParamInterface<LockCase> {};

// Brings the mode to the centre, compares the padlock with the expected answer and then presses
// start, so the picture and the behaviour have to agree.
TEST_P(Locks, ALockedSectionTellsWhyAndAnOpenOneStarts) {
    const LockCase& c = GetParam();
    BootWith([&](PlayerInfo& p) {
        p.wave = c.wave;
        p.herowave = c.herowave;
        p.trueWave = c.trueWave;
    });
    ASSERT_TRUE(Tap2(c.arrow));
    StepSeconds(0.3);
    // The arrow decides which mode is in the centre, and the mode decides which button's padlock
    // is checked.
    const bool heroMode = gm().gameType == GameType::Hero;
    EXPECT_EQ(Shown2(heroMode ? "Modes/HeroMode/lock" : "Modes/TrueMode/lock"), !c.starts);
    ASSERT_TRUE(Tap2("SlierButton"));
    if (!c.starts) {
        // A refusal shows the mode's tip in the current language and stays on the hub; the checks
        // of a started battle further down do not apply.
        EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(c.tip));
        EXPECT_EQ(world().activeSceneName(), "StartScene");
        return;
    }
    EXPECT_EQ(world().activeSceneName(), "LoadScene");
    EXPECT_EQ(gm().SceneIndex, c.sceneIndex);
    EXPECT_NE(gm().startgametime, 0);
}

// The cases come in pairs one wave apart, so each limit is tested from both sides. Hero level 12
// opens section 2 and needs wave 22, two sections of eleven. True section 1 opens at wave 6.
// Section 3, which begins at level 2 * 11 + 1 = 23, needs 6 + 22 = 28. An open section starts the
// mode's own level as its scene index.
INSTANTIATE_TEST_SUITE_P(Sections, Locks,
                         ::testing::Values(LockCase{.name = "hero section 2 at wave 21",
                                                    .arrow = "Modes/gameL",
                                                    .wave = 21,
                                                    .herowave = 12,
                                                    .trueWave = 1,
                                                    .tip = STR::Tip_Lv11Open,
                                                    .starts = false,
                                                    .sceneIndex = 0},
                                           LockCase{.name = "hero section 2 at wave 22",
                                                    .arrow = "Modes/gameL",
                                                    .wave = 22,
                                                    .herowave = 12,
                                                    .trueWave = 1,
                                                    .tip = STR::Tip_Lv11Open,
                                                    .starts = true,
                                                    .sceneIndex = 12},
                                           LockCase{.name = "true section 1 at wave 5",
                                                    .arrow = "Modes/gameR",
                                                    .wave = 5,
                                                    .herowave = 1,
                                                    .trueWave = 1,
                                                    .tip = STR::Tip_Lv6Open,
                                                    .starts = false,
                                                    .sceneIndex = 0},
                                           LockCase{.name = "true section 1 at wave 6",
                                                    .arrow = "Modes/gameR",
                                                    .wave = 6,
                                                    .herowave = 1,
                                                    .trueWave = 1,
                                                    .tip = STR::Tip_Lv6Open,
                                                    .starts = true,
                                                    .sceneIndex = 1},
                                           LockCase{.name = "true section 3 at wave 27",
                                                    .arrow = "Modes/gameR",
                                                    .wave = 27,
                                                    .herowave = 1,
                                                    .trueWave = 23,
                                                    .tip = STR::Tip_Lv6Open,
                                                    .starts = false,
                                                    .sceneIndex = 0},
                                           LockCase{.name = "true section 3 at wave 28",
                                                    .arrow = "Modes/gameR",
                                                    .wave = 28,
                                                    .herowave = 1,
                                                    .trueWave = 23,
                                                    .tip = STR::Tip_Lv6Open,
                                                    .starts = true,
                                                    .sceneIndex = 23}),
                         eng::test::NameCase());

TEST_F(SecondHub, TheHeroBarShowsTheRunsProgress) {
    BootWith([](PlayerInfo& p) {
        p.wave = 40;
        // Level 16 lies in hero section 2, which begins at 12, so levels 12 to 15 are done: 4 of
        // 11 in both the text and the bar.
        p.herowave = 16;
    });
    ASSERT_TRUE(Tap2("Modes/gameL"));
    EXPECT_EQ(Text2("LevelCard/heroCon/heroSlidertext"), "( 4/11 )");
    EXPECT_FLOAT_EQ(
        Part2("LevelCard/heroCon/Bar/heroScrollbarSlider")->GetComponent<eng::Image>()->fillAmount(),
        4.0f / 11.0f);
}

// ---- stamina, counters and the idle gold ----

TEST_F(SecondHub, StaminaCountsBackToFullAndTheRoutineStops) {
    // The save holds the moment at which stamina will be full, not the number of points. A point
    // takes 300 s, and 301 s left means two are still missing: 10 - 2 = 8.
    BootWith([this](PlayerInfo& p) { p.RecoverTime = DateText::Format(wallClock_.now + 301); });
    EXPECT_EQ(Text2("StaminaBar/tili"), "8");
    EXPECT_EQ(Text2("StaminaBar/text_Recover"), "(05:01)");
    EXPECT_EQ(save().tili, 8);
    // With 299 s left one point is missing, so the count rises to 9 as the rest falls below 300.
    wallClock_.now += 2;
    Step();
    EXPECT_EQ(Text2("StaminaBar/tili"), "9");
    EXPECT_EQ(Text2("StaminaBar/text_Recover"), "(04:59)");
    // A bought point brings the full moment 5 minutes nearer.
    EventManager::Broadcast(UIButtonEvent::TiLiCallBack);
    // 299 s less the 300 s of the bought point puts the full moment in the past, which gives 10
    // and hides the countdown.
    Step();
    EXPECT_EQ(Text2("StaminaBar/tili"), "10");
    EXPECT_FALSE(Shown2("StaminaBar/text_Recover"));
    EXPECT_EQ(save().tili, 10);
    // Stopped: a later change of the moment is not picked up until it is restarted.
    save().RecoverTime = DateText::Format(wallClock_.now + 900);
    // By the same rule 900 s would take three points away and show 7. The text staying at 10 shows
    // that the routine ended when stamina was full.
    Step(3);
    EXPECT_EQ(Text2("StaminaBar/tili"), "10");
}

TEST_F(SecondHub, TheIdleGoldLightTurnsFromAHundred) {
    BootToHub2();
    eng::GameObject* light = hub2()->light_Award->gameObject();
    // Just below the limit: the text drops the fraction and the light stays off.
    gm().awaredCount = 99.4f;
    Step(3);  // a physics step or more
    EXPECT_EQ(Text2("GetAwared/DifAwared"), "99");
    EXPECT_FALSE(light->activeSelf());
    gm().awaredCount = 100;
    Step(3);
    EXPECT_TRUE(light->activeSelf());
    // The angle is taken once the light is on, so the difference measured below comes from its own
    // turning.
    const float before = light->transform().localEulerAngles().z;
    Step(3);
    // Angles wrap at 360, so a plain difference could have the wrong sign. The remainder folds it
    // into -180 to 180: going from 5 to 355 gives 350, which becomes -10, a turn in the negative
    // direction.
    const float turned = std::remainder(light->transform().localEulerAngles().z - before, 360.0f);
    EXPECT_LT(turned, 0.0f);
    EXPECT_EQ(Text2("GetAwared/DifAwared"), "100");
    // The whole part, as the idle panel shows it: what a claim pays.
    gm().awaredCount = 123.6f;
    // Rounding would show 124 here, one more than a claim pays.
    Step(3);
    EXPECT_EQ(Text2("GetAwared/DifAwared"), "123");
}

// One pop-up at a time, in the chain's order: the gift bag, then the offline
// offer, then the daily chain's sign-in.
TEST_F(SecondHub, TheOfflineOfferWaitsForTheGiftBagAndTheDailyChainForTheOffer) {
    SeedSave([this](PlayerInfo& p) {
        p.wave = 5;  // past the gift bag's level, and the daily chain's first run
        p._iscloseNov = true;
        // Both dates lie three hours back, so the start finds offline time to pay for.
        p.dateTime = p.OffLineDate = DateText::Format(wallClock_.now - 3 * 3600);
    });
    Boot();
    Step(2);
    // A panel can be registered and yet closed, so being open means that it exists and is active
    // together with its parents.
    auto up = [this](ClassEnum::UIType t) {
        UiBasic* p = ui().GetUibasic(t);
        return p && p->gameObject()->activeInHierarchy();
    };
    ASSERT_TRUE(up(ClassEnum::UIType::UIStoreGiftBags));
    StepSeconds(6);  // past the five seconds after which the chain begins
    EXPECT_FALSE(up(ClassEnum::UIType::OfflineEarningsPanel)) << "not over the gift bag";
    EXPECT_FALSE(up(ClassEnum::UIType::UISignInPanel));
    CloseGiftBag();
    StepSeconds(0.2);
    ASSERT_TRUE(up(ClassEnum::UIType::OfflineEarningsPanel));
    // The sum of 5400 for three whole hours comes to 1800 an hour.
    EXPECT_EQ(gm().Offlineearnings, 5400) << "this hub offers what the start worked out: three whole hours";
    EXPECT_FALSE(up(ClassEnum::UIType::UISignInPanel)) << "not over the offline offer";
    // Collecting does not free the way at once: the flying gold is a panel of its own and holds
    // the daily chain back too.
    ASSERT_TRUE(Tap("Canvas/OfflineEarningsPanel/Window/Get"));
    Step();
    ASSERT_TRUE(up(ClassEnum::UIType::UIMoneyPanel)) << "the collected gold flies in";
    EXPECT_FALSE(up(ClassEnum::UIType::UISignInPanel));
    // Steps until the gold panel has closed. The limit of 600 ends the loop if it stays open, and
    // the check after it then reports the failure.
    for (int i = 0; i < 600 && up(ClassEnum::UIType::UIMoneyPanel); ++i) Step();
    Step(2);
    EXPECT_TRUE(up(ClassEnum::UIType::UISignInPanel)) << "the daily chain comes next";
}

TEST_F(SecondHub, TheGiftBagOfferComesOncePerSave) {
    BootWith([](PlayerInfo& p) { p.wave = 4; });
    // The flag in the save remembers that the offer was made. At wave 4 it is still unset and no
    // bag has been built.
    EXPECT_FALSE(save()._ISPopStoreiftBag);
    EXPECT_EQ(ui().GetUibasic(ClassEnum::UIType::UIStoreGiftBags), nullptr);
    // The wave is raised in the running save as a won battle would do, and the offer is decided on
    // the next entry to the hub.
    save().wave = 5;
    ReenterHub();
    EXPECT_TRUE(save()._ISPopStoreiftBag);
    UiBasic* bag = ui().GetUibasic(ClassEnum::UIType::UIStoreGiftBags);
    ASSERT_NE(bag, nullptr) << "the offer opens after wave 4";
    EXPECT_TRUE(bag->gameObject()->activeInHierarchy());
}

// ---- chests, the airdrop and leaving ----

// The second hub at 1280x720 as a player with chests, bought chests and badges meets it:
// every control it offers is on screen and none covers another.
TEST_F(SecondHub, ItsControlsAreOnScreenAndClearOfEachOther) {
    // The save fills the outer chest slots and leaves the middle one empty, and it holds two
    // bought chests, so the controls that depend on them are on screen as well.
    BootWith([](PlayerInfo& p) {
        p.wave = 20;
        p._purchasingBoxCount = 2;
        p.boxDatas = {{1, 30, 0, "", 1}, {0, 0, 0, "", 0}, {2, 60, 0, "", 3}};
    });
    gm().ShowTalentRed = true;
    // The badge was worked out before the talent flag was raised, so it is asked to refresh before
    // its rectangle is measured.
    hub2()->XuSetStoreRed();
    ASSERT_TRUE(Tap2("boxTran/Box_300/Con/LvBg")) << "the rightmost slot, still counting";
    StepSeconds(4);  // its diamond offer fades in after 3 s
    eng::EventSystem::current().UpdateLayouts();
    const eng::Rect screen = eng::RectLayout::ScreenRect(Find("Canvas")->transform());
    // A missing part is reported and yields an empty rectangle, so the remaining controls are
    // still checked. The expectation is of the non-fatal kind, since a function that returns a
    // value cannot use the fatal one.
    auto rect = [&](const std::string& path) {
        eng::GameObject* g = Part2(path);
        EXPECT_TRUE(g && g->activeInHierarchy()) << path << " is not shown";
        return g ? eng::RectLayout::ScreenRect(g->transform()) : eng::Rect{};
    };
    // Half a unit of slack on each side keeps rounding in the layout from counting as off the
    // screen.
    auto inside = [&](const eng::Rect& r) {
        return r.x >= screen.x - 0.5f && r.y >= screen.y - 0.5f &&
               r.x + r.width <= screen.x + screen.width + 0.5f &&
               r.y + r.height <= screen.y + screen.height + 0.5f;
    };
    EXPECT_EQ(Text2("boxTran/Box_100/Con/OpenText"), "") << "a counting chest is not offered as OPEN";
    const std::string controls[] = {"boxTran/Box_300/Con/Ad",
                                    "boxTran/Box_300/Con/Diamond",
                                    "_storeBox",
                                    "setting",
                                    "Tabs/ToggleStore/StoreRed",
                                    "GetAwared",
                                    "Panes/WeaponCon/StatsPane/sizebutton",
                                    "Panes/WeaponCon/StatsPane/damagebutton",
                                    "btnStore"};
    for (const std::string& c : controls) EXPECT_TRUE(inside(rect(c))) << c << " is off the screen";
    // Neighbouring controls are checked in pairs. A control added near one of these needs a pair
    // here, as the test does not compare the whole list with itself.
    const std::pair<const char*, const char*> apart[] = {
        {"_storeBox", "Panes/WeaponCon/StatsPane/sizebutton"},
        {"_storeBox", "boxTran/Box_100/Con/LvBg"},
        {"Tabs/ToggleStore/StoreRed", "setting"},
        {"boxTran/Box_300/Con/Ad", "boxTran/Box_300/Con/Diamond"},
        {"boxTran/Box_300/Con/Diamond", "Panes/WeaponCon/StatsPane/sizebutton"},
        {"btnStore", "boxTran/Box_300/Con/LvBg"},
    };
    for (const auto& [a, b] : apart) EXPECT_FALSE(rect(a).Overlaps(rect(b))) << a << " covers " << b;
    // The last talent's button, on its own tab.
    ASSERT_TRUE(Tap2("Tabs/ToggleweaponB"));
    // Switching the tab shows other panes, so the layout has to run again before they are
    // measured.
    eng::EventSystem::current().UpdateLayouts();
    EXPECT_FALSE(rect("_storeBox").Overlaps(rect("Panes/TalentCon/TalentPool/6/LevelUpButton")));
}

// The airdrop crate drifts under the controls: a control it passes over still takes its tap.
TEST_F(SecondHub, TheAirdropCrateNeverTakesAControlsTap) {
    BootWith([](PlayerInfo& p) {
        p.wave = 8;  // past the guide, whose mask would take the taps
        p._ISPopStoreiftBag = true;
    });
    ASSERT_NE(UiParachute::_instance.get(), nullptr);
    // Starts the crate directly instead of waiting for the hub's own five seconds.
    UiParachute::_instance->Info();  // it floats in
    Step();
    eng::GameObject* crate = Part2("Parachute/Con");
    ASSERT_TRUE(crate && crate->activeInHierarchy());
    for (const char* control : {"Tabs/ToggleweaponB", "zhuanpan"}) {
        SCOPED_TRACE(control);
        // The layout is brought up to date before the control is measured, and again below after
        // the crate has been moved.
        eng::EventSystem::current().UpdateLayouts();
        const eng::Rect at = eng::RectLayout::ScreenRect(Part2(control)->transform());
        eng::Vec2 local;
        // The control's centre is known in screen space, while the crate is placed in its parent's
        // local space, so the point is converted between them.
        ASSERT_TRUE(
            eng::RectLayout::ScreenPointToLocalPoint(*crate->transform().parent(), at.center(), local));
        crate->transform().SetLocalPosition(eng::Vec3(local, 0));
        eng::EventSystem::current().UpdateLayouts();
        // Confirms the overlap first; without it the tap would succeed for a crate that lies
        // somewhere else.
        ASSERT_TRUE(eng::RectLayout::ScreenRect(crate->transform()).Contains(at.center()))
            << "the crate is over it";
        ASSERT_TRUE(Tap2(control));
    }
    // A tap helper's true result does not show who received the tap, so the effects are checked:
    // the tab is on and the wheel's panel exists.
    EXPECT_TRUE(Part2("Tabs/ToggleweaponB")->GetComponent<eng::Toggle>()->isOn()) << "the tab took its tap";
    EXPECT_NE(ui().GetUibasic(ClassEnum::UIType::UIPrizePanel), nullptr) << "the wheel took its tap";
}

TEST_F(SecondHub, AWonChestTakesTheFirstFreeSlotAndStaysThere) {
    BootToHub2();
    // A chest won in battle waits in gm().boxID until the event tells the hub to store it. The hub
    // then resets the value to 0, so the same chest is not stored again on a later event.
    gm().boxID = 1;
    EventManager::Broadcast(UIButtonEvent::UiMainShowBox);
    EXPECT_EQ(gm().boxID, 0);
    ASSERT_EQ(save().boxDatas.size(), 3u);
    EXPECT_EQ(save().boxDatas[0].Id, 1);
    EXPECT_EQ(save().boxDatas[1].Id, 0);
    // The slots of the new hub are filled from the save, which shows that the chest was written
    // there and not just drawn.
    ReenterHub();
    auto* slot = Part2("boxTran/Box_100")->GetComponent<BoxObj>();
    EXPECT_EQ(slot->ID, 1);
    EXPECT_EQ(Part2("boxTran/Box_200")->GetComponent<BoxObj>()->ID, 0);
    EXPECT_EQ(Part2("boxTran/Box_300")->GetComponent<BoxObj>()->ID, 0);
}

TEST_F(SecondHub, TheAirdropFloatsInFiveSecondsAfterTheStart) {
    BootToHub2();
    UiParachute* crate = UiParachute::_instance.get();
    ASSERT_NE(crate, nullptr);
    // The two readings, at 4.8 s and 5.2 s, enclose the five-second start without depending on the
    // exact step.
    StepSeconds(4.8);
    EXPECT_FALSE(crate->Isopen);
    StepSeconds(0.4);
    EXPECT_TRUE(crate->Isopen);
}

// Five seconds in, with the guide over (it is from level 4 on), the daily
// chain runs from the hub's own object together with the airdrop.
TEST_F(SecondHub, TheDailyChainStartsWithTheAirdrop) {
    BootWith([](PlayerInfo& p) { p.wave = 5; });
    ASSERT_NE(hub2()->_dailyWin, nullptr);
    StepSeconds(4.8);
    // DailyWin is filled when the chain runs, so its being empty shows that nothing has started
    // yet; afterwards DailyWinWave holds the wave it was made for.
    EXPECT_TRUE(save().DailyWin.empty());
    StepSeconds(0.4);
    EXPECT_FALSE(save().DailyWin.empty());
    EXPECT_EQ(save().DailyWinWave, 5);
}

TEST_F(SecondHub, TheGreenFramesBlinkAndEndHidden) {
    BootToHub2();
    // Counts the visible frames of three, so a blink that forgets one of them gives 1 or 2 instead
    // of 0 or 3.
    auto shown = [this] {
        int n = 0;
        for (int i = 0; i < 3; ++i) n += Shown2("GreenKuang/Frame" + std::to_string(i));
        return n;
    };
    EXPECT_EQ(shown(), 0);
    // The routine runs up to its first wait as soon as it is started, so the frames are visible
    // without a step. They are hidden at 0.1 s, back at 0.18 s, and have to be hidden for good by
    // 0.78 s.
    hub2()->StartRoutine(hub2()->ShowGreenKuang());
    EXPECT_EQ(shown(), 3);
    StepSeconds(0.1);
    EXPECT_EQ(shown(), 0);
    StepSeconds(0.08);
    EXPECT_EQ(shown(), 3);
    StepSeconds(0.6);
    EXPECT_EQ(shown(), 0);
}

TEST_F(SecondHub, LeavingTheHubRemovesEveryKeyItAdded) {
    BootToHub2();
    using E = UIButtonEvent;
    // The events this hub listens to. A handler added to the hub under a new key belongs in this
    // list too, or its removal goes unchecked.
    const E keys[] = {E::FreshMainGold,           E::FreshMainDiamond,  E::TiLiCallBack,  E::PrizeRed,
                      E::GoldAndDiamond,          E::FreshStoreRed,     E::XuSetStoreRed, E::NextNov,
                      E::SetNovWeaponItemShowPOS, E::ResetStoreBoxShow, E::UiMainShowBox, E::UnfoldBox};
    // Handlers have to be present first; otherwise the zeros after leaving would also hold for
    // keys that were never added.
    for (E k : keys) EXPECT_GT(EventManager::HandlerCount(k), 0) << static_cast<int>(k);
    world().LoadScene("LoadScene");
    // The step lets the old scene's objects be destroyed, and the hub's handlers have to go with
    // them: the event table is shared by the scenes, and a handler left in it would call into a
    // hub that no longer exists.
    Step();
    for (E k : keys) EXPECT_EQ(EventManager::HandlerCount(k), 0) << static_cast<int>(k);
    EXPECT_EQ(ui().GetUibasic(ClassEnum::UIType::UiMainPanel), nullptr);
}

}  // namespace
}  // namespace hub
