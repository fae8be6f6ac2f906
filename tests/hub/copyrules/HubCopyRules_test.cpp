/*
 * Checks the hub's level and stamina rules as tables of numbers, without booting a hub: how
 * progress maps to sections, which sections are open, which level a battle starts, what the Hero
 * bar shows and how the stamina timer reads. The last test covers ModeProgress, which moves Hero
 * and True progress on after a battle. Tests that need a save fill a default PlayerInfo with just
 * the fields in question, and the table loops use SCOPED_TRACE to show which row failed.
 */
#include "game/hub/HubCopyRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/ModeProgress.h"

namespace {

using ClassEnum::GameType;

// Section s runs from level 11 * (s - 1) + 1 to 11 * s: 22 closes section 2 and 23 opens section
// 3. Progress 0 counts as section 1. Buttons are numbered from 0, so button 10 is the last level
// of a section.
TEST(HubCopyRules, LevelsGroupInSectionsOfEleven) {
    struct Case {
        int progress, section, firstLevel;
    } cases[] = {{0, 1, 1},   {1, 1, 1},   {11, 1, 1},     {12, 2, 12},
                 {22, 2, 12}, {23, 3, 23}, {110, 10, 100}, {111, 11, 111}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(HubCopyRules::SectionOf(c.progress), c.section);
        EXPECT_EQ(HubCopyRules::LevelOfButton(c.section, 0), c.firstLevel);
        EXPECT_EQ(HubCopyRules::LevelOfButton(c.section, 10), c.firstLevel + 10);
    }
}

// The three values differ, so reading the wrong field shows. Hard has no progress of its own here
// and gives 0.
TEST(HubCopyRules, EachModeKeepsItsOwnProgress) {
    PlayerInfo p;
    p.wave = 30;
    p.herowave = 12;
    p.trueWave = 7;
    EXPECT_EQ(HubCopyRules::Progress(p, GameType::Start), 30);
    EXPECT_EQ(HubCopyRules::Progress(p, GameType::Hero), 12);
    EXPECT_EQ(HubCopyRules::Progress(p, GameType::True), 7);
    EXPECT_EQ(HubCopyRules::Progress(p, GameType::Hard), 0);
}

// The normal wave decides. The Hero rows fit wave >= 11 * section, so section 2 opens at 22. The
// True rows fit wave >= 11 * (section - 1) + 6, so section 3 opens at 28. The Start row is open at
// section 9 with wave 1, without such a gate.
TEST(HubCopyRules, HeroAndTrueSectionsOpenOnTheNormalProgress) {
    struct Case {
        GameType mode;
        int section, wave;
        bool open;
    } cases[] = {
        {GameType::Hero, 2, 21, false}, {GameType::Hero, 2, 22, true}, {GameType::Hero, 1, 10, false},
        {GameType::Hero, 1, 11, true},  {GameType::True, 1, 5, false}, {GameType::True, 1, 6, true},
        {GameType::True, 3, 27, false}, {GameType::True, 3, 28, true}, {GameType::Start, 9, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " section " + std::to_string(c.section) +
                     " wave " + std::to_string(c.wave));
        PlayerInfo p;
        p.wave = c.wave;
        EXPECT_EQ(HubCopyRules::SectionOpen(p, c.mode, c.section), c.open);
    }
}

TEST(HubCopyRules, TheBattleIndexFollowsTheModeAndTheChosenLevel) {
    PlayerInfo p;
    p.wave = 9;
    p.trueWave = 4;
    p.herowave = 12;
    std::vector<std::pair<int, int>> asked;
    // Records the bounds it is asked for and returns a fixed 37, which tells a drawn level from a
    // stored one and lets the test show that no draw took place.
    const HubCopyRules::RandomSource source = [&asked](int lo, int hi) {
        asked.emplace_back(lo, hi);
        return 37;
    };
    // A chosen level of 0 means none was picked, and the mode's own progress is used instead. Hard
    // gives 0 even with level 5 chosen.
    EXPECT_EQ(HubCopyRules::BattleIndex(p, GameType::Start, 0, source), 9);
    EXPECT_EQ(HubCopyRules::BattleIndex(p, GameType::Start, 3, source), 3);
    EXPECT_EQ(HubCopyRules::BattleIndex(p, GameType::True, 0, source), 4);
    EXPECT_EQ(HubCopyRules::BattleIndex(p, GameType::Hard, 5, source), 0);
    // A Hero start plays the first level of the Hero section reached.
    EXPECT_EQ(HubCopyRules::BattleIndex(p, GameType::Hero, 0, source), 12);
    p.herowave = 56;
    EXPECT_EQ(HubCopyRules::BattleIndex(p, GameType::Hero, 0, source), 56);
    EXPECT_TRUE(asked.empty());
    // Past 56 the Hero level is drawn from 1..55.
    p.herowave = 60;
    EXPECT_EQ(HubCopyRules::BattleIndex(p, GameType::Hero, 0, source), 37);
    // The upper bound is exclusive: 1 and 56 ask for a level from 1 to 55.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 56}}));
    // A level past the scene table (none loaded here) keeps its own number instead of failing.
    EXPECT_EQ(HubCopyRules::BattleIndex(p, GameType::Start, 200, source), 200);
}

// The count is herowave less the first level of the section: 16 in section 2 gives 16 - 12 = 4.
// Section 1 shows its full 11 once section 2 is reached, and section 3, still ahead of herowave
// 12, shows 0 instead of a negative count.
TEST(HubCopyRules, TheHeroBarCountsTheLevelsDoneInTheSection) {
    struct Case {
        int herowave, section, maxSection, shown;
    } cases[] = {{1, 1, 1, 0}, {5, 1, 1, 4}, {12, 2, 2, 0}, {16, 2, 2, 4}, {12, 1, 2, 11}, {12, 3, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.herowave);
        PlayerInfo p;
        p.herowave = c.herowave;
        EXPECT_EQ(HubCopyRules::HeroShown(p, c.section, c.maxSection), c.shown);
    }
}

// StaminaAt takes the moment at which stamina is full. A point takes 300 seconds and a begun point
// still counts as missing: 301 seconds ahead lack two of ten points, 299 lack one. With 9000
// seconds ahead the points stop at 0 while the timer still shows the whole 150 minutes. A moment
// at or before now is full and has no timer text.
TEST(HubCopyRules, StaminaCountsDownToFull) {
    const std::time_t now = 1'000'000;
    struct Case {
        long long ahead;
        int points;
        const char* timer;
        bool full;
    } cases[] = {{301, 8, "(05:01)", false},  {299, 9, "(04:59)", false}, {1, 9, "(00:01)", false},
                 {0, 10, "", true},           {-60, 10, "", true},        {3000, 0, "(50:00)", false},
                 {9000, 0, "(150:00)", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        const HubCopyRules::Stamina s = HubCopyRules::StaminaAt(now + c.ahead, now);
        EXPECT_EQ(s.points, c.points);
        EXPECT_EQ(s.timer, c.timer);
        EXPECT_EQ(s.full, c.full);
    }
}

// The Hero rows that move on have a scene index divisible by 15 and gain 11, one section: 23
// becomes 34. Near the cap 495 + 11 = 506 is held to 496, yet a herowave already beyond that, 500,
// is not pulled back.
TEST(HubCopyRules, AFinishedHeroRunOrANewTrueWinMovesThatModeOn) {
    struct Case {
        const char* what;
        GameType mode;
        // True moves on by one when the level played is the newest: level 4 with trueWave 4 gives
        // 5, while replaying level 2 leaves 4.
        int sceneIndex, selectWave, herowave, trueWave;
        int heroAfter, trueAfter;
    } cases[] = {
        {"hero run ends at 15", GameType::Hero, 15, 15, 1, 1, 12, 1},
        {"hero level 14 goes on", GameType::Hero, 14, 14, 1, 1, 1, 1},
        {"hero run of section 3 ends at 30", GameType::Hero, 30, 30, 23, 1, 34, 1},
        {"true newest level", GameType::True, 4, 4, 1, 4, 1, 5},
        {"true replay", GameType::True, 2, 2, 1, 4, 1, 4},
        {"normal win leaves both", GameType::Start, 15, 15, 1, 1, 1, 1},
        {"hero near the cap", GameType::Hero, 495, 495, 495, 1, 496, 1},
        {"hero at the cap", GameType::Hero, 510, 510, 500, 1, 500, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerInfo p;
        p.herowave = c.herowave;
        p.trueWave = c.trueWave;
        ModeProgress::Advance(p, c.mode, c.sceneIndex, c.selectWave);
        EXPECT_EQ(p.herowave, c.heroAfter);
        EXPECT_EQ(p.trueWave, c.trueAfter);
    }
}

}  // namespace
