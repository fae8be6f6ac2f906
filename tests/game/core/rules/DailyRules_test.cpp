/*
 * Pins the DailyRules functions with fixed dates and fixed draws: calendar days, countdown texts,
 * limits that refill with time, dice, the wheel, weighted draws and rounding. At builds a time,
 * Text turns it into the saved form, and the rules get now as an argument, so results do not hang
 * on the machine's clock. Saved dates may be empty, unreadable or ahead of now after the clock was
 * set back, and several tables cover that. ScriptedRandom replays listed draws and records the
 * bounds asked for; one test uses the game's own source over many seeds.
 */
#include "game/core/DailyRules.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/DateText.h"
#include "tests/game/core/rules/ScriptedRandom.h"

namespace {

// Local time, built as midnight of the day plus plain seconds, with the time of day defaulting to
// 00:00:00.
std::time_t At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateText::LocalMidnight(y, mo, d) + h * 3600 + mi * 60 + s;
}
std::string Text(std::time_t t) {
    return DateText::Format(t);
}

using ScriptedRandom = rules_test::ScriptedRandom;

// The whole date counts, not the day number: 3 March to 3 April is a new day although both are a
// 3rd. Two seconds around midnight are enough, while 23 hours within one date are not. A date
// behind the saved one gives false, so setting the clock back does not start a day; empty or
// unreadable text gives true.
TEST(DailyRulesCalendar, ANewDayIsALaterCalendarDayNeverAnEarlierOne) {
    struct Case {
        const char* what;
        std::string saved;
        std::time_t now;
        bool newDay;
    };
    const Case cases[] = {
        {"same day, later hour", Text(At(2026, 3, 3, 0, 0, 1)), At(2026, 3, 3, 23, 59, 59), false},
        {"next morning", Text(At(2026, 3, 3, 23, 59, 59)), At(2026, 3, 4, 0, 0, 0), true},
        {"across a month end", Text(At(2026, 1, 31, 22)), At(2026, 2, 1, 1), true},
        {"across a year end", Text(At(2025, 12, 31, 23)), At(2026, 1, 1, 0, 30), true},
        {"same day of the month a month on", Text(At(2026, 3, 3, 12)), At(2026, 4, 3, 9), true},
        {"same date a year on", Text(At(2025, 2, 3, 12)), At(2026, 2, 3, 9), true},
        {"clock set back a day", Text(At(2026, 3, 4, 8)), At(2026, 3, 3, 8), false},
        {"clock set back across a year end", Text(At(2027, 1, 5, 8)), At(2026, 12, 20, 8), false},
        {"nothing saved", "", At(2026, 3, 3), true},
        {"unreadable text", "3/4/2026 8:00 AM", At(2026, 3, 3), true},
    };
    for (const Case& c : cases) EXPECT_EQ(DailyRules::IsNewDay(c.saved, c.now), c.newDay) << c.what;
}

TEST(DailyRulesCalendar, AMarkLaterThanNowIsWrittenBackAsNow) {
    const std::time_t now = At(2026, 5, 10, 12);
    // A mark 90 seconds ahead is pulled back to now. Past and equal marks keep their text, and an
    // empty one stays empty rather than becoming a date.
    EXPECT_EQ(DailyRules::MarkNotAfter(Text(now + 90), now), Text(now));
    EXPECT_EQ(DailyRules::MarkNotAfter(Text(now - 90), now), Text(now - 90));
    EXPECT_EQ(DailyRules::MarkNotAfter(Text(now), now), Text(now));
    EXPECT_EQ(DailyRules::MarkNotAfter("", now), "");
    EXPECT_TRUE(DailyRules::SameDay(At(2026, 5, 10, 0), At(2026, 5, 10, 23, 59, 59)));
    EXPECT_FALSE(DailyRules::SameDay(At(2026, 5, 10, 23, 59, 59), At(2026, 5, 11)));
}

// Four o'clock itself already belongs to the next round: 03:59:59 gives today's four, 04:00:00
// tomorrow's. The last two rows carry the step over a month end and a year end.
TEST(DailyRulesTimers, TheNextFourOClockIsTodaysBeforeFourAndTomorrowsFromFour) {
    struct Case {
        std::time_t now, next;
    };
    const Case cases[] = {
        {At(2026, 6, 10, 2, 0), At(2026, 6, 10, 4)},   {At(2026, 6, 10, 3, 59, 59), At(2026, 6, 10, 4)},
        {At(2026, 6, 10, 4, 0), At(2026, 6, 11, 4)},   {At(2026, 6, 10, 10, 0), At(2026, 6, 11, 4)},
        {At(2026, 6, 10, 23, 30), At(2026, 6, 11, 4)}, {At(2026, 1, 31, 23, 30), At(2026, 2, 1, 4)},
        {At(2026, 12, 31, 23, 30), At(2027, 1, 1, 4)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(DailyRules::NextFourOClock(c.now)), Text(c.next)) << Text(c.now);
}

// The formatters differ in what they do with a large value. ParenMinSec lets the minutes grow, so
// 3600 reads 60:00, while HourMinSec drops whole days: 25 hours and 61 seconds read 01:01:01.
// Negative input to ParenMinSec and MinSec shows zero instead of a minus sign.
TEST(DailyRulesTimers, CountdownTextsKeepTheirOwnFields) {
    using Fn = std::string (*)(long long);
    struct Case {
        const char* what;
        Fn fn;
        long long seconds;
        const char* text;
    };
    const Case cases[] = {
        {"minutes in brackets", DailyRules::ParenMinSec, 59, "(00:59)"},
        {"an hour in minutes is not folded", DailyRules::ParenMinSec, 3600, "(60:00)"},
        {"minutes in brackets, nothing left", DailyRules::ParenMinSec, -4, "(00:00)"},
        {"hours in brackets", DailyRules::ParenHourMinSec, 10800, "(03:00:00)"},
        {"hours in brackets, each field", DailyRules::ParenHourMinSec, 3661, "(01:01:01)"},
        {"minutes of the hour", DailyRules::MinSec, 300, "05:00"},
        {"minutes of the hour, last second", DailyRules::MinSec, 3599, "59:59"},
        {"minutes of the hour, nothing left", DailyRules::MinSec, -1, "00:00"},
        {"hours of the day, last second", DailyRules::HourMinSec, 86399, "23:59:59"},
        {"hours of the day fold past a day", DailyRules::HourMinSec, 25 * 3600 + 61, "01:01:01"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.fn(c.seconds), c.text) << c.what;
}

// 18:30:15 leaves 5 h 29 min 45 s, which is 18000 + 1740 + 45 = 19785. At midnight a full day is
// left and the text reads 24:00:00, so these hours are not folded the way HourMinSec folds them.
TEST(DailyRulesTimers, TheTimeToMidnightCountsTheWholeSecondsLeftToday) {
    struct Case {
        std::time_t now;
        int seconds;
        const char* text;
    };
    const Case cases[] = {
        {At(2026, 7, 1, 23, 59, 59), 1, "00:00:01"},
        {At(2026, 7, 1, 12, 0, 0), 43200, "12:00:00"},
        {At(2026, 7, 1, 0, 0, 0), 86400, "24:00:00"},
        {At(2026, 7, 1, 18, 30, 15), 19785, "05:29:45"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DailyRules::SecondsToMidnight(c.now), c.seconds) << Text(c.now);
        EXPECT_EQ(DailyRules::TimeToMidnight(c.now), c.text) << Text(c.now);
    }
}

TEST(DailyRulesLimits, UsesComeBackOnePerWholePeriodFromTheFirstUse) {
    const std::time_t mark = At(2026, 2, 2, 9);
    struct Case {
        const char* what;
        int used;
        long long after;
        int left;
        // Seconds the mark is expected to move from its old place; negative means it went back.
        long long markMoved;
        long long next;
    };
    // Six uses of a 1800 s limit of six.
    const Case cases[] = {
        {"a second short of a period", 6, 1799, 6, 0, 1},
        {"one whole period", 6, 1800, 5, 1800, 1800},
        {"five periods and a bit", 6, 10740, 1, 5 * 1800, 60},
        {"six periods: all back", 6, 10800, 0, 0, 0},
        {"far later: still none below zero", 6, 100000, 0, 0, 0},
        {"more counted than the limit", 9, 10, 6, 0, 1790},
        {"clock set back before the mark", 6, -500, 6, -500, 1800},
        {"nothing counted", 0, 5000, 0, 0, 0},
    };
    // Each whole period gives back one use and moves the mark by that period, so the remainder is
    // kept. After 10740 s five periods (9000 s) are paid out, 1740 s remain and the next use is 60
    // s away. A count of 9 is first cut to the limit of 6. With now before the mark, the mark
    // drops to now and a full period starts. Once no use is left counted, the mark stays put and
    // the wait is 0.
    for (const Case& c : cases) {
        const DailyRules::Limit l = DailyRules::RefreshLimit(c.used, mark, 1800, 6, mark + c.after);
        EXPECT_EQ(l.used, c.left) << c.what;
        EXPECT_EQ(l.mark - mark, c.markMoved) << c.what;
        EXPECT_EQ(l.secondsToNext, c.next) << c.what;
    }
}

// The first use starts the waiting period at now. Later uses keep the mark, since moving it would
// throw away the 700 seconds already waited.
TEST(DailyRulesLimits, OnlyAUseWithNoneCountedSetsTheMark) {
    const std::time_t mark = At(2026, 2, 2, 9), now = mark + 700;
    const DailyRules::Limit first = DailyRules::UseLimit(0, mark, now);
    EXPECT_EQ(first.used, 1);
    EXPECT_EQ(first.mark, now);
    const DailyRules::Limit more = DailyRules::UseLimit(3, mark, now);
    EXPECT_EQ(more.used, 4);
    EXPECT_EQ(more.mark, mark);
    // The free diamonds' three-hour wait right after their use.
    const DailyRules::Limit wait = DailyRules::RefreshLimit(first.used, first.mark, 10800, 1, now);
    // One use against a limit of one, asked at the moment of that use, so the whole 10800 seconds
    // are still ahead.
    EXPECT_EQ(DailyRules::ParenHourMinSec(wait.secondsToNext), "(03:00:00)");
}

// The saved date says when the hand reaches 20 dice at ten minutes a die, and it overrules the
// count below that. 95 minutes ahead means ten dice are missing, a started ten minutes counting as
// a whole one, so the hand is 10 and the next die comes in 95 - 90 = 5 minutes. Without a readable
// date, 15 dice lack five and get a date 50 minutes ahead.
TEST(DailyRulesDice, RegenerationFollowsTheFullHandDate) {
    const std::time_t now = At(2026, 4, 1, 15);
    struct Case {
        const char* what;
        int count;
        std::string date;
        int dice;
        std::string newDate;
        bool countdown;
        long long next;
    };
    const Case cases[] = {
        {"no date, 15 dice", 15, "", 15, Text(now + 50 * 60), true, 600},
        {"no date, a full hand", 20, "", 20, "", false, 0},
        {"unreadable date, 18 dice", 18, "soon", 18, Text(now + 20 * 60), true, 600},
        {"date gone by", 12, Text(now - 1), 20, Text(now - 1), false, 0},
        {"date gone by, more than full", 25, Text(now - 600), 25, Text(now - 600), false, 0},
        {"95 minutes ahead", 3, Text(now + 95 * 60), 10, Text(now + 95 * 60), true, 300},
        {"exactly ten minutes ahead", 19, Text(now + 600), 19, Text(now + 600), true, 600},
        {"a second ahead", 19, Text(now + 1), 19, Text(now + 1), true, 1},
        {"due now", 19, Text(now), 20, Text(now), false, 0},
        {"full hand, date ahead", 22, Text(now + 30 * 60), 22, Text(now), false, 0},
        {"clock set back 500 minutes", 4, Text(now + 500 * 60), 0, Text(now + 200 * 60), true, 600},
    };
    // With 500 minutes ahead 50 dice would be missing, so the wait is cut to the 200 minutes of an
    // empty hand. A count above 20 is never lowered, and with a date still ahead that date is set
    // to now.
    for (const Case& c : cases) {
        const DailyRules::DiceRegen r = DailyRules::RegenerateDice(c.count, c.date, now);
        EXPECT_EQ(r.count, c.dice) << c.what;
        EXPECT_EQ(r.fullDate, c.newDate) << c.what;
        EXPECT_EQ(r.countdown, c.countdown) << c.what;
        // The seconds to the next die are compared just where a countdown runs; elsewhere the
        // table's 0 is a filler.
        if (c.countdown) {
            EXPECT_EQ(r.secondsToNext, c.next) << c.what;
        }
    }
    // The dice board's own figure: 95 minutes ahead shows the next die in five minutes.
    EXPECT_EQ(DailyRules::MinSec(DailyRules::RegenerateDice(0, Text(now + 95 * 60), now).secondsToNext),
              "05:00");
}

// A roll from exactly 20 starts a fresh ten minutes and ignores the old date; below 20 it adds ten
// minutes to the date, here 40 to 50. From 25 the hand stays above full, so the date is kept.
// DiceDateEarlier takes minutes: 40 ahead less 100 is an hour ago, and an empty date stays empty.
TEST(DailyRulesDice, ARollAndAGrantMoveTheFullHandDate) {
    const std::time_t now = At(2026, 4, 1, 15);
    const std::string saved = Text(now + 40 * 60);
    EXPECT_EQ(DailyRules::DiceDateAfterRoll(20, saved, now), Text(now + 600)) << "from a full hand";
    EXPECT_EQ(DailyRules::DiceDateAfterRoll(12, saved, now), Text(now + 50 * 60)) << "below a full hand";
    EXPECT_EQ(DailyRules::DiceDateAfterRoll(25, saved, now), saved) << "above a full hand";
    EXPECT_EQ(DailyRules::DiceDateEarlier(saved, 100), Text(now - 60 * 60));
    EXPECT_EQ(DailyRules::DiceDateEarlier("", 100), "");
}

// On a new day the spins left are raised to 20 but a larger number is kept, today's spins go to 0
// and the lock date is emptied. A last spin today or tomorrow changes none of the three.
TEST(DailyRulesWheel, ANewDayRefillsToTwentyAndKeepsMore) {
    const std::time_t now = At(2026, 4, 3, 10);
    struct Case {
        const char* what;
        int left;
        std::string lastSpin;
        bool renewed;
        int after;
    };
    const Case cases[] = {
        {"yesterday, 12 left", 12, Text(At(2026, 4, 2, 22)), true, 20},
        {"yesterday, 25 left", 25, Text(At(2026, 4, 2, 22)), true, 25},
        {"a month ago on the same date", 0, Text(At(2026, 3, 3, 10)), true, 20},
        {"never spun", 20, "", true, 20},
        {"today", 7, Text(At(2026, 4, 3, 1)), false, 7},
        {"tomorrow: clock set back", 7, Text(At(2026, 4, 4, 1)), false, 7},
    };
    for (const Case& c : cases) {
        ClassEnum::FrizeData w;
        w.LeftSpinTime = c.left;
        // The count and the lock date start off non-empty, so both a reset and an untouched wheel
        // can be told apart.
        w.TodaySpinTime = 5;
        w.LockedDate = Text(now - 60);
        EXPECT_EQ(DailyRules::RenewWheelDay(w, c.lastSpin, now), c.renewed) << c.what;
        EXPECT_EQ(w.LeftSpinTime, c.after) << c.what;
        EXPECT_EQ(w.TodaySpinTime, c.renewed ? 0 : 5) << c.what;
        EXPECT_EQ(w.LockedDate.empty(), c.renewed) << c.what;
    }
}

// The lock needs a spin count that is a multiple of five and a lock date less than an hour old. At
// 59 minutes 60 seconds remain, at 60 minutes none. A lock date two hours ahead still gives 3600,
// so a clock set back cannot lock the wheel for longer than an hour.
TEST(DailyRulesWheel, EveryFifthSpinLocksForAnHour) {
    const std::time_t now = At(2026, 4, 3, 10);
    struct Case {
        const char* what;
        int spins;
        std::string locked;
        long long unlockIn;
    };
    const Case cases[] = {
        {"fifth spin 59 minutes ago", 5, Text(now - 59 * 60), 60},
        {"fifth spin an hour ago", 5, Text(now - 3600), 0},
        {"fourth spin", 4, Text(now - 60), 0},
        {"sixth spin", 6, Text(now - 60), 0},
        {"tenth spin just now", 10, Text(now), 3600},
        {"no lock date", 5, "", 0},
        {"lock date ahead: clock set back", 5, Text(now + 7200), 3600},
    };
    for (const Case& c : cases) {
        ClassEnum::FrizeData w;
        w.TodaySpinTime = c.spins;
        w.LockedDate = c.locked;
        EXPECT_EQ(DailyRules::WheelUnlockIn(w, now), c.unlockIn) << c.what;
        EXPECT_EQ(DailyRules::WheelLocked(w, now), c.unlockIn > 0) << c.what;
    }
}

// The running sums are 10, 30, 60, 100, 100, 100. A draw of 9 is below 10 and takes entry 0, while
// 10 is not and takes entry 1. Entries of weight 0 add nothing and cannot be the first to exceed a
// draw; 100 is exceeded by no sum and gives -1.
TEST(DailyRulesDraws, TheRunningTotalPicksTheFirstEntryThatExceedsTheDraw) {
    const std::vector<int> weights{10, 20, 30, 40, 0, 0};
    const std::pair<int, int> cases[] = {{0, 0},  {9, 0},  {10, 1}, {29, 1},  {30, 2},
                                         {59, 2}, {60, 3}, {99, 3}, {100, -1}};
    for (const auto& [r, slot] : cases) EXPECT_EQ(DailyRules::PickByRunningTotal(weights, r), slot) << r;
}

TEST(DailyRulesDraws, TheInclusiveDrawMayHitTheTotalAndTakesEntryZeroThen) {
    const std::vector<int> weights{10, 20, 30, 40, 0, 0};
    ScriptedRandom random;
    random.ints = {100, 99, 0};
    EXPECT_EQ(DailyRules::DrawInclusive(weights, random), 0);
    EXPECT_EQ(DailyRules::DrawInclusive(weights, random), 3);
    EXPECT_EQ(DailyRules::DrawInclusive(weights, random), 0);
    // The upper bound is excluded, so 101 is what lets the total of 100 come up. With 100 as the
    // bound ScriptedRandom would cut the first draw to 99, which is entry 3.
    for (const auto& bounds : random.asked) EXPECT_EQ(bounds, std::make_pair(0, 101));
}

// The weights add up to 880 and the draw ends at 879, so some entry always exceeds it: 79 falls in
// the first, 80 and 879 in the second.
TEST(DailyRulesDraws, TheExclusiveDrawStaysBelowTheTotal) {
    ScriptedRandom random;
    random.ints = {79, 80, 879};
    const std::vector<int> weights{80, 800};
    EXPECT_EQ(DailyRules::DrawExclusive(weights, random), 0);
    EXPECT_EQ(DailyRules::DrawExclusive(weights, random), 1);
    EXPECT_EQ(DailyRules::DrawExclusive(weights, random), 1);
    for (const auto& bounds : random.asked) EXPECT_EQ(bounds, std::make_pair(0, 880));
    // Comes after the loop over the recorded bounds, since a total of 0 does not fit the pair
    // checked there.
    EXPECT_EQ(DailyRules::DrawExclusive({0, 0}, random), -1) << "nothing to draw";
}

TEST(DailyRulesDraws, OverManySeedsEveryDrawStaysInItsRangeAndReachesEachWeightedEntry) {
    const std::vector<int> weights{0, 20, 30, 40, 0, 10};
    std::set<int> inclusive, exclusive;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        // A seed per round keeps the run repeatable, so a failing round can be run again.
        eng::Random::Seed(seed);
        const int a = DailyRules::DrawInclusive(weights, GameRandom());
        const int b = DailyRules::DrawExclusive(weights, GameRandom());
        ASSERT_GE(a, 0);
        ASSERT_LT(a, 6);
        ASSERT_NE(b, 4) << "an entry of weight 0 is never drawn below the total";
        ASSERT_NE(b, 0);
        inclusive.insert(a);
        exclusive.insert(b);
    }
    // The exact set also rules out -1, which the asserts in the loop do not check for the
    // exclusive draw.
    EXPECT_EQ(exclusive, (std::set<int>{1, 2, 3, 5}));
    // Entry 0 is left out on purpose: the inclusive draw takes it when it hits 100 exactly, which
    // the seeds may or may not produce.
    EXPECT_TRUE(inclusive.count(1) && inclusive.count(2) && inclusive.count(3) && inclusive.count(5));
    EXPECT_FALSE(inclusive.count(4));
}

// A tie goes to the even side, so 0.5 gives 0 but 1.5 gives 2, and the same holds below zero.
// 2.4999 and 2.5001 are no ties and go to the nearer number.
TEST(DailyRulesRounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<float, int> cases[] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},          {3.5f, 4},
                                           {-0.5f, 0}, {-1.5f, -2}, {2.4999f, 2},       {2.5001f, 3},
                                           {7.0f, 7},  {-7.6f, -8}, {139444.5f, 139444}};
    for (const auto& [v, n] : cases) EXPECT_EQ(DailyRules::RoundHalfEven(v), n) << v;
    // Single precision all the way: wave 2 of a board of 140005 places.
    const float step = 500.0f / 140005.0f;
    // 2 / (500 / 140005) is about 560.02, which rounds down to 560.
    EXPECT_EQ(DailyRules::RoundHalfEven(2.0f / step), 560);
}

}  // namespace
