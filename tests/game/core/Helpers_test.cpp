/*
 * Tests small helpers that stand alone: short money texts and their way back to numbers, deep
 * copies, date texts, and tweens that are released or stopped through a registry. The first groups
 * are pure functions checked against tables of input and output. The tween tests need a world,
 * because tweens advance only as frames are stepped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/TweenManager.h"
#include "game/core/Clone.h"
#include "game/core/DateText.h"
#include "game/core/GameStateHelp.h"
#include "game/core/TableRows.h"
#include "game/core/TweenHelp.h"
#include "tests/support/WorldFixture.h"

namespace {

TEST(GameStateHelp, INTToKCases) {
    struct Case {
        int money;
        const char* text;
    };
    // The unit is chosen before rounding, so 999999 becomes 1000.00K and not 1.00M. 1005 / 1000
    // lies just under 1.005 in binary; cutting it to 15 digits first restores the half, which then
    // rounds up to 1.01. In single precision 999999999 is stored as 1000000000, hence 1.00B.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {-1500, "-1500"},  // negatives stay plain
        {1000, "1.00K"},
        {1500, "1.50K"},
        {1005, "1.01K"},  // halves go up after the 15-digit cut
        {1125, "1.13K"},
        {1994, "1.99K"},
        {1995, "2.00K"},
        {999999, "1000.00K"},
        {1000000, "1.00M"},
        {2345678, "2.35M"},
        {999990000, "999.99M"},
        {999999999, "1.00B"},  // already a billion in single precision
        {1000000000, "1.00B"},
        {2147483647, "2.15B"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameStateHelp::INTToK(c.money), c.text) << c.money;
}

TEST(GameStateHelp, STRTOINTCases) {
    struct Case {
        const char* text;
        double value;
    };
    // From T upwards the expected values are the powers of ten as single precision holds them, for
    // example 999999995904 for 1T. They are compared exactly, so a double multiplier would fail.
    const Case cases[] = {
        {"2.5K", 2500},
        {"12", 12},
        {"1.50K", 1500},
        {"3M", 3000000},
        {"1.25B", 1250000000},
        {"1T", 999999995904.0},
        {"1P", 999999986991104.0},
        {"1E", 999999984306749440.0},
        {"1Z", 1000000020040877342720.0},
        {"1Y", 1000000013848427855085568.0},
        {"-7", -7},
        {" 42 ", 42},
        // Malformed text reads as 0 instead of failing.
        {"", 0},
        {"K", 0},
        {"abc", 0},
        {"1,5K", 0},
        {"12x", 0},
        {"nan", 0},
        {"inf", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GameStateHelp::STRTOINT(c.text), c.value) << c.text;
}

TEST(GameStateHelp, ShortTextsReadBack) {
    for (int money : {1000, 1500, 25000, 999999, 1000000, 7654321}) {
        const double back = GameStateHelp::STRTOINT(GameStateHelp::INTToK(money));
        // Two decimals can lose half of 0.01 units, at worst 0.5 percent when the number starts
        // with 1.00. For example 7654321 becomes 7.65M and reads back 4321 short, within the
        // allowed 38271.
        EXPECT_NEAR(back, money, money * 0.005) << money;
    }
}

TEST(Clone, DeepCopyIsIndependent) {
    GunData row;
    row.ID = 7;
    row.HeroesName = "MG34";
    row.remineBullet = 30;
    auto copy = Clone::DeepCopy(&row);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ID, 7);
    EXPECT_EQ(copy->HeroesName, "MG34");
    copy->remineBullet = 3;
    copy->HeroesName = "changed";
    EXPECT_EQ(row.remineBullet, 30);
    EXPECT_EQ(row.HeroesName, "MG34");
    // The type is named because nullptr gives the template nothing to deduce; a null source gives
    // a null copy.
    EXPECT_EQ(Clone::DeepCopy<GunData>(nullptr), nullptr);

    // Nested lists are copied, not shared.
    struct Holder {
        std::vector<std::vector<int>> lists;
    } h{{{1, 2}, {3}}};
    auto hc = Clone::DeepCopy(&h);
    // Growing the copy's inner list would also change the original if only the outer vector had
    // been copied.
    hc->lists[0].push_back(9);
    EXPECT_EQ(h.lists[0].size(), 2u);
}

class DateTextTest : public ::testing::Test {};

TEST_F(DateTextTest, RoundTrip) {
    // Covers the epoch, a leap day and two neighbouring seconds on either side of a UTC year
    // change.
    for (std::time_t t : {std::time_t{0}, std::time_t{1570665600}, std::time_t{1767225600},
                          std::time_t{1767225599}, std::time_t{951782400} /* 2000-02-29 */}) {
        const std::string text = DateText::Format(t);
        ASSERT_EQ(text.size(), 19u) << text;
        auto back = DateText::Parse(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, t) << text;
    }
}

TEST_F(DateTextTest, FixedForms) {
    // Built from local time, so the expected texts hold in whatever time zone the test runs.
    const std::time_t midnight = DateText::LocalMidnight(2019, 10, 10);
    EXPECT_EQ(DateText::Format(midnight), "2019/10/10 00:00:00");
    EXPECT_EQ(DateText::Day(midnight), "2019:10:10");
    EXPECT_EQ(DateText::Format(DateText::LocalMidnight(1970, 1, 1)), "1970/01/01 00:00:00");
    // East of UTC this midnight is a negative time, so Parse must report failure through the empty
    // optional and not through a special number.
    EXPECT_EQ(DateText::Parse("1970/01/01 00:00:00"), DateText::LocalMidnight(1970, 1, 1));
}

TEST_F(DateTextTest, MalformedGivesNoValue) {
    // Besides wrong shapes, this holds well-formed texts with impossible values: month 13, 29
    // February in a common year, hour 24 and minute 60. A trailing space is refused as well.
    const char* bad[] = {"",
                         "2019/10/10",
                         "2019-10-10 00:00:00",
                         "2019/10/10 00:00:0",
                         "2019/13/10 00:00:00",
                         "2019/02/29 00:00:00",
                         "2019/10/32 00:00:00",
                         "2019/10/10 24:00:00",
                         "2019/10/10 23:60:00",
                         "20x9/10/10 00:00:00",
                         "2019/10/10 00:00:00 ",
                         "10/10/2019 00:00:00"};
    for (const char* s : bad) EXPECT_FALSE(DateText::Parse(s).has_value()) << s;
    EXPECT_TRUE(DateText::Parse("2020/02/29 12:34:56").has_value());
}

class TweenHelpTest : public eng::test::WorldFixture {};

TEST_F(TweenHelpTest, KillEaseReleasesAndIsLinear) {
    float v = 0;
    eng::Tween* t = TweenHelp::AddTweenKillEase(
        eng::Tweens::To([&] { return v; }, [&](const float& x) { v = x; }, 10.f, 1.f));
    ASSERT_NE(t, nullptr);
    // The reference turns false once the tween is gone, which the raw pointer could not show.
    eng::Ref<eng::Tween> ref(t);
    StepSeconds(0.5);
    EXPECT_NEAR(v, 5.0f, 0.3f);  // linear: halfway in half the time
    // Together 1.1 seconds, past the tween's one second, so the value must have stopped exactly at
    // 10.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(v, 10.f);
    Step(2);
    EXPECT_FALSE(ref);  // released once done
    EXPECT_EQ(TweenHelp::AddTweenKillEase(nullptr), nullptr);
}

TEST_F(TweenHelpTest, RegistryStopsWithoutCompleting) {
    // The registry is static and may still hold entries from earlier tests.
    TweenHelp::Clear();
    auto* npc = eng::GameObject::Create("Npc");
    auto* other = eng::GameObject::Create("Other");
    float a = 0, b = 0;
    bool completed = false;
    auto* ta = eng::Tweens::To([&] { return a; }, [&](const float& x) { a = x; }, 1.f, 1.f);
    ta->OnComplete([&] { completed = true; });
    auto* tb = eng::Tweens::To([&] { return b; }, [&](const float& x) { b = x; }, 1.f, 1.f);
    EXPECT_EQ(TweenHelp::AddTween(ta, npc), ta);
    EXPECT_EQ(TweenHelp::AddTween(tb, other), tb);
    EXPECT_EQ(TweenHelp::AddTween(nullptr, npc), nullptr);
    EXPECT_EQ(TweenHelp::Count(npc), 1);
    // Stopping ends the tween where it stands: the completion callback must not run, and the tween
    // of the other object goes on.
    TweenHelp::StopTween(npc);
    EXPECT_EQ(TweenHelp::Count(npc), 0);
    EXPECT_FALSE(ta->IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tb->IsActive());
    TweenHelp::DoToScale(eng::GameObject::Create("Unknown"));  // no entry: nothing happens
    EXPECT_TRUE(tb->IsActive());
    StepSeconds(0.5);
    // No frame was stepped before the stop, so the value never left its start.
    EXPECT_EQ(a, 0.f);
    EXPECT_GT(b, 0.f);
    TweenHelp::Clear();
}

}  // namespace
