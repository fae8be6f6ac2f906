/*
 * Checks the hub's progress arithmetic on plain save records, without a world or any screen. Level
 * numbers become sections and scene rows, short progress lists are padded in the save when read,
 * and reached milestones become rewards that are claimed one at a time. A progress entry holds the
 * next level to play, so 6 means five levels done, and claims are kept as one bit per milestone.
 * The last test covers the rounding of the sensitivity slider.
 */
#include "game/hub/HubRules.h"

#include <gtest/gtest.h>

#include "game/hub/UISettingPanel.h"

namespace {

using Kind = ClassEnum::eRewardType;

TEST(HubRules, LevelsMapToSectionsAndSceneRows) {
    struct Case {
        // A section has 15 levels and the scene rows repeat after 75. Level 500 gives 499 / 15 + 1
        // = 34 for the section and 499 % 75 + 1 = 50 for the row. Level 0 counts as section 1, and
        // its row is not checked.
        int level, section, row;
    } cases[] = {{0, 1, 0},   {1, 1, 1},  {15, 1, 15},   {16, 2, 16},   {30, 2, 30},  {31, 3, 31},
                 {75, 5, 75}, {76, 6, 1}, {149, 10, 74}, {150, 10, 75}, {151, 11, 1}, {500, 34, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(HubRules::SectionOfWave(c.level), c.section);
        if (c.level >= 1) {
            EXPECT_EQ(HubRules::SceneRowOfLevel(c.level), c.row);
        }
    }
}

TEST(HubRules, ShortProgressListsAreFilledBeforeTheyAreRead) {
    PlayerInfo p;
    // The stage list pads with 1 up to the section: the next level of section 3 is its first.
    EXPECT_EQ(HubRules::GetWave(p, 3), 31);
    EXPECT_EQ(p.SectionInfo_Now, (std::vector<int>{1, 1, 1}));
    p.SectionInfo_Now[1] = 7;
    // Section 2 starts after 15 levels, so stage 7 gives 15 + 7 = 22.
    EXPECT_EQ(HubRules::GetWave(p, 2), 22);

    // Progress grows one section per call, the normal list with its stage list.
    PlayerInfo q;
    EXPECT_EQ(HubRules::GetWaveInSection(q, false, 1), 1);
    EXPECT_EQ(q.SectionInfo_Simple, std::vector<int>{1});
    EXPECT_EQ(q.SectionInfo_Now, std::vector<int>{1});
    q.SectionInfo_Simple[0] = 9;
    EXPECT_EQ(HubRules::GetWaveInSection(q, false, 1), 9);
    EXPECT_EQ(HubRules::GetWaveInSection(q, true, 1), 1);
    EXPECT_EQ(q.SectionInfo_Hard, std::vector<int>{1});
    EXPECT_EQ(q.SectionInfo_Now, std::vector<int>{1});  // Hard padding leaves the stages alone

    PlayerInfo r;
    EXPECT_EQ(HubRules::GetIsGetScetionReward(r, 3), 0);
    EXPECT_EQ(r.SectionReward, (std::vector<int>{0, 0, 0}));
    // 6 is the bits 2 and 4, the first two normal milestones; the call returns the stored bits
    // unchanged.
    r.SectionReward[2] = 6;
    EXPECT_EQ(HubRules::GetIsGetScetionReward(r, 3), 6);
}

// Which reward one hub entry grants, for the progress and claims of a save.
TEST(HubRules, OnePendingRewardPerEntryHighestSectionAndLowestMilestoneFirst) {
    struct Case {
        const char* what;
        // Milestones are reached at 6, 11 and 16. Normal claims use the bits 2, 4 and 8 and Hard
        // claims 16, 32 and 64, so 126 is everything. Normal amounts grow with the section: 20
        // diamonds become 40 in section 2, and 800 gold becomes 2400 in section 3. In section 1,
        // Hard pays 30 diamonds and 1200 gold.
        std::vector<int> simple, hard, claimed;
        bool any;
        int section;
        bool isHard;
        int milestone;
        Kind kind;
        int amount;
    } cases[] = {
        {"nothing reached", {5}, {1}, {}, false, 0, false, 0, Kind::Gold, 0},
        {"five levels", {6}, {}, {}, true, 1, false, 1, Kind::Diamond, 20},
        {"ten levels, first claimed", {11}, {}, {2}, true, 1, false, 2, Kind::Gold, 800},
        {"all done, two claimed", {16}, {}, {2 | 4}, true, 1, false, 3, Kind::AdTicket, 1},
        {"section 2 before section 1", {11, 6}, {}, {}, true, 2, false, 1, Kind::Diamond, 40},
        {"section 3 gold", {16, 16, 11}, {}, {14, 14, 2}, true, 3, false, 2, Kind::Gold, 2400},
        {"Hard waits for normal", {6}, {16}, {}, true, 1, false, 1, Kind::Diamond, 20},
        {"Hard once normal is claimed", {6}, {11}, {2}, true, 1, true, 1, Kind::Diamond, 30},
        {"Hard gold", {16, 1}, {11}, {14 | 16}, true, 1, true, 2, Kind::Gold, 1200},
        {"Hard ticket", {16}, {16}, {2 | 4 | 8 | 16 | 32}, true, 1, true, 3, Kind::DiamondTicket, 1},
        {"everything claimed", {16}, {16}, {126}, false, 0, false, 0, Kind::Gold, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerInfo p;
        p.SectionInfo_Simple = c.simple;
        p.SectionInfo_Hard = c.hard;
        p.SectionReward = c.claimed;
        const auto r = HubRules::PendingSectionReward(p);
        ASSERT_EQ(r.has_value(), c.any);
        // Rows without a reward carry placeholder fields, and there is no result to compare them
        // with.
        if (!r) continue;
        EXPECT_EQ(r->section, c.section);
        EXPECT_EQ(r->hard, c.isHard);
        EXPECT_EQ(r->milestone, c.milestone);
        EXPECT_EQ(r->kind, c.kind);
        EXPECT_EQ(r->amount, c.amount);
        EXPECT_EQ(r->bit, HubRules::MilestoneBit(c.isHard, c.milestone));
    }
}

TEST(HubRules, ClaimingWalksThroughASectionsMilestonesOnePerEntry) {
    PlayerInfo p;
    p.SectionInfo_Simple = {16};
    std::vector<Kind> granted;
    // The loop ends only because Claim records each bit in the save. The size check inside stops
    // it if the same reward keeps coming back.
    while (auto r = HubRules::PendingSectionReward(p)) {
        granted.push_back(r->kind);
        HubRules::Claim(p, *r);
        ASSERT_LE(granted.size(), 3u) << "a claimed reward came back";
    }
    EXPECT_EQ(granted, (std::vector<Kind>{Kind::Diamond, Kind::Gold, Kind::AdTicket}));
    EXPECT_EQ(p.SectionReward, std::vector<int>{2 | 4 | 8});
}

TEST(HubRules, ArrowsFollowTheShownAndNewestSection) {
    struct Case {
        int section, max;
        // The right arrow needs a newer section and the left one an earlier section. When the
        // shown section lies outside 1 to max, as in 3/2 or 0/1, both stay unset, which is
        // different from false.
        std::optional<bool> R, L;
    } cases[] = {{1, 1, false, false}, {1, 3, true, false}, {2, 2, false, true},
                 {2, 4, true, true},   {3, 2, {}, {}},      {0, 1, {}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.section) + "/" + std::to_string(c.max));
        const HubRules::Arrows a = HubRules::LRButtonStateSet(c.section, c.max);
        EXPECT_EQ(a.R, c.R);
        EXPECT_EQ(a.L, c.L);
    }
}

TEST(HubRules, Texts) {
    EXPECT_EQ(HubRules::StageStartId(ClassEnum::GameType::Start, 3), "简单3");
    EXPECT_EQ(HubRules::StageStartId(ClassEnum::GameType::Hard, 7), "困难7");
    EXPECT_EQ(HubRules::LevelsDoneText(1), "Lv:0");
    // The argument is the next level, so 16 reads as 15 done.
    EXPECT_EQ(HubRules::LevelsDoneText(16), "Lv:15");
}

// Every stored sensitivity comes back as itself from its slider position, and
// slider positions between steps cut down.
TEST(HubRules, SensitivityOfASliderPositionNeverLosesAStep) {
    for (int s = 0; s <= 20; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(UISettingPanel::SenOf(static_cast<float>(s) / 20.0f), s);
        // A step reached by adding tenths, as the + button does.
        float v = 0;
        // Repeated float additions can miss the exact tenth by a rounding error, and plain
        // truncation could then drop a step. Odd values round down here: 7 gives three tenths,
        // which is 6.
        for (int k = 0; k < s / 2; ++k) v += 0.1f;
        EXPECT_EQ(UISettingPanel::SenOf(v), (s / 2) * 2);
    }
    EXPECT_EQ(UISettingPanel::SenOf(0.73f), 14);
    // 0.749 * 20 is 14.98 and still has to give 14, so any allowance for rounding error must stay
    // below 0.02 of a step.
    EXPECT_EQ(UISettingPanel::SenOf(0.749f), 14);
    EXPECT_EQ(UISettingPanel::SenOf(1.0f), 20);
}

}  // namespace
