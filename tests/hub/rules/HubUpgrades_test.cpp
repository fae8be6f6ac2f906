/*
 * Checks the prices, caps and labels behind the hub's upgrade screens, using hand-made table rows
 * and save records. Most helpers compute a value from a row and a level, while the level accessors
 * hand out references or pointers into the save, so writing through them changes it. The task
 * counter also updates the save and the mission list it is given. Stamina times are passed as text
 * together with an explicit current time, which keeps the results independent of the clock.
 */
#include "game/hub/HubUpgrades.h"

#include <gtest/gtest.h>

#include "game/core/DateText.h"

namespace {

using Stat = HubUpgrades::Stat;
using Refusal = HubUpgrades::Refusal;

TEST(HubUpgrades, EachUpgradeLowersTheDifficultyDownToItsFloor) {
    struct Case {
        float init, floor, step, after;
    } cases[] = {
        {1.0f, 0.8f, 0.5f, 0.8f},    // a step past the floor stops at it
        {0.9f, 0.8f, 0.05f, 0.85f},  // an ordinary step
        {0.8f, 0.8f, 0.05f, 0.8f},   // at the floor nothing moves
        {0.5f, 0.8f, 0.05f, 0.8f},   // below the floor is lifted to it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.init);
        DiffData d;
        d.RLimit = c.floor;
        d.LevelUpReduce = c.step;
        // The result is the start value less the step, but not below the floor: 0.9 - 0.05 = 0.85,
        // while 1.0 - 0.5 is held at 0.8.
        EXPECT_FLOAT_EQ(HubUpgrades::ReduceDiff(c.init, d), c.after);
    }
}

TEST(HubUpgrades, ClipAndDamagePricesGrowWithTheLevelAndStopAtTwenty) {
    GunData g;
    g.MoneyAdd = 50;
    g.Money = 200;
    g.DamageMoney = 300;
    g.DamageMoneyAdd = 70;
    EXPECT_EQ(HubUpgrades::StatOf(1), Stat::Clip);
    EXPECT_EQ(HubUpgrades::StatOf(2), Stat::Damage);
    EXPECT_EQ(HubUpgrades::StatOf(7), Stat::Damage);
    EXPECT_EQ(HubUpgrades::StatPrice(g, Stat::Clip, 0), 200);
    // A price is the base plus the increase times the current level: 200 + 50 * 4 = 400. Clip and
    // damage use separate pairs of fields.
    EXPECT_EQ(HubUpgrades::StatPrice(g, Stat::Clip, 4), 400);
    EXPECT_EQ(HubUpgrades::StatPrice(g, Stat::Damage, 19), 300 + 70 * 19);

    struct Case {
        const char* what;
        int gold, level;
        Refusal why;
    } cases[] = {
        {"level 19 with the price in hand", 300 + 70 * 19, 19, Refusal::None},
        {"one gold short", 300 + 70 * 19 - 1, 19, Refusal::Gold},
        {"level 20 even with gold", 1000000, 20, Refusal::LevelMax},
        {"level 20 without gold says the cap", 0, 20, Refusal::LevelMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerInfo p;
        p.gold = c.gold;
        EXPECT_EQ(HubUpgrades::CheckStat(p, g, Stat::Damage, c.level), c.why);
    }
}

TEST(HubUpgrades, AShortLevelListIsPaddedUpToTheGun) {
    PlayerInfo p;
    p.WeaponLevelBulletList = {4, 5};
    // Guns are numbered from 1, so gun 6 is entry 5 and the list grows from two entries to six.
    // The reference points into that list: use it before another call pads the list, since growing
    // a vector can move its elements.
    int& clip = HubUpgrades::StatLevel(p, Stat::Clip, 6);
    EXPECT_EQ(clip, 0);
    clip = 9;
    EXPECT_EQ(p.WeaponLevelBulletList, (std::vector<int>{4, 5, 0, 0, 0, 9}));
    EXPECT_EQ(HubUpgrades::StatLevel(p, Stat::Clip, 2), 5);
    HubUpgrades::StatLevel(p, Stat::Damage, 1) = 3;
    EXPECT_EQ(p.WeaponLevelDamageList.at(0), 3);
}

TEST(HubUpgrades, ArmourRowsShowLevelBarPriceAndHealth) {
    ArmorData helmet;
    helmet.Hp = 15;
    helmet.Upgrade = 300;
    helmet.PriceAdd = 150;
    struct Case {
        int level;
        const char *lv, *price, *health;
        float bar;
    } cases[] = {
        {0, "Lv0", "300", "HP+0", 0.0f},
        {99, "Lv99", "15150", "HP+1485", 7.425f},
        // The cap is 100, but the price stays shown there: only 500 reads MAX.
        {100, "Lv100", "15300", "HP+1500", 7.5f},
        {500, "Lv500", "MAX", "HP+7500", 37.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const HubUpgrades::ArmourView v = HubUpgrades::ArmourRowView(helmet, c.level);
        EXPECT_EQ(v.level, c.lv);
        EXPECT_EQ(v.price, c.price);
        EXPECT_EQ(v.health, c.health);
        EXPECT_FLOAT_EQ(v.bar, c.bar);
    }
    PlayerInfo p;
    EXPECT_EQ(HubUpgrades::ArmourLevel(p, 1), &p.HelmetLevel);
    EXPECT_EQ(HubUpgrades::ArmourLevel(p, 2), &p.ArmorLevel);
    // Just rows 1 and 2 have a level field in the save; others give null, which a caller has to
    // check before writing.
    EXPECT_EQ(HubUpgrades::ArmourLevel(p, 3), nullptr);
    EXPECT_EQ(HubUpgrades::ArmourLevel(p, 0), nullptr);
}

TEST(HubUpgrades, TalentLabelsKeepTheirCaptionAndTheSixthRowCountsHalf) {
    TalentData one;
    one.Add = 1;
    one.Money = 1000;
    one.AddMoney = 500;
    // Rows count from 0, so 5 is the sixth: 5 * 1 / 2 = 2.5. A whole result is written without
    // decimals.
    EXPECT_EQ(HubUpgrades::TalentValue(5, one, 5), "2.5");
    EXPECT_EQ(HubUpgrades::TalentValue(5, one, 4), "2");
    EXPECT_EQ(HubUpgrades::TalentValue(0, one, 5), "5");
    EXPECT_EQ(HubUpgrades::TalentPrice(one, 3), 2500);

    // A caption without a colon gains the value; a redraw keeps only the caption.
    std::string label = HubUpgrades::TalentLabel("Health", "5");
    EXPECT_EQ(label, "Health: +5%");
    // The old label is fed back in, so the text from the colon on has to be cut first, or the
    // values would pile up with each redraw.
    label = HubUpgrades::TalentLabel(label, "10");
    EXPECT_EQ(label, "Health: +10%");
    EXPECT_EQ(HubUpgrades::TalentLabel("", "0"), ": +0%");
}

TEST(HubUpgrades, TheUpgradeTaskCompletesOnceAtItsTarget) {
    std::vector<MissionData> tasks(5);
    // The upgrade task is entry 3 in both the task rows and the counters; with a target of 2, the
    // second call completes it.
    tasks[3].Target = 2;
    PlayerInfo p;
    std::vector<int> miss(5, 0);
    EXPECT_FALSE(HubUpgrades::CountUpgrade(p, miss, tasks));
    EXPECT_EQ(p.UpgradeTime, 1);
    EXPECT_EQ(miss[3], 0);
    EXPECT_TRUE(HubUpgrades::CountUpgrade(p, miss, tasks));
    EXPECT_EQ(miss[3], 1);
    // The upgrade total still rises to 3, but the finished task stays at 1 and is not reported
    // again.
    EXPECT_FALSE(HubUpgrades::CountUpgrade(p, miss, tasks));  // done already
    EXPECT_EQ(p.UpgradeTime, 3);
    EXPECT_EQ(miss, (std::vector<int>{0, 0, 0, 1, 0}));

    // Without a task row or a counter entry the upgrade is still counted.
    std::vector<int> shortMiss(2, 0);
    EXPECT_FALSE(HubUpgrades::CountUpgrade(p, shortMiss, tasks));
    // Neither a counter list of two nor a task list of three has an entry 3, so no task completes,
    // yet both calls raise the total, from 3 to 5.
    EXPECT_FALSE(HubUpgrades::CountUpgrade(p, miss, std::vector<MissionData>(3)));
    EXPECT_EQ(p.UpgradeTime, 5);
}

TEST(HubUpgrades, TheSectionPlateWidthFollowsItsDigit) {
    struct Case {
        const char* index;
        // For "1", widths from 70 up become 36 and smaller ones stay. For "2", widths up to 70
        // double and larger ones stay, so the 36 left by a "1" becomes 72.
        float width, after;
    } cases[] = {{"1", 80, 36}, {"1", 70, 36}, {"1", 69, 69}, {"2", 70, 140}, {"2", 71, 71}, {"2", 36, 72}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.index) + " at " + std::to_string(c.width));
        EXPECT_FLOAT_EQ(HubUpgrades::JiSizeWidth(c.width, c.index), c.after);
    }
}

TEST(HubUpgrades, ABoughtStaminaPointBringsTheFullMomentFiveMinutesCloser) {
    const std::time_t now = DateText::LocalMidnight(2026, 3, 4) + 3600;
    const std::string inTenMinutes = DateText::Format(now + 600);
    EXPECT_EQ(HubUpgrades::RecoverSooner(inTenMinutes, now), DateText::Format(now + 300));
    // Text that is not a date counts as the current time, so five minutes off it lands 300 seconds
    // in the past.
    EXPECT_EQ(HubUpgrades::RecoverSooner("not a date", now), DateText::Format(now - 300));

    EXPECT_FALSE(HubUpgrades::StaminaDue(inTenMinutes, now));
    // The moment itself already counts as due, not just the time after it.
    EXPECT_TRUE(HubUpgrades::StaminaDue(inTenMinutes, now + 600));
    EXPECT_TRUE(HubUpgrades::StaminaDue("", now));
}

}  // namespace
