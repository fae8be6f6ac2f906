#pragma once
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ClassEnum.h"

// Whole and real random numbers for the rules below. The game passes
// GameRandom() (the one seeded source); tests pass scripted draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // [min, max): the upper bound is excluded; min when max <= min.
    virtual int Range(int min, int max) = 0;
    // [min, max] for reals.
    virtual float Range(float min, float max) = 0;
};
// The game's seeded source (eng::Random).
RandomSource& GameRandom();

// The calendar, timer and draw rules of every screen that counts days or
// regenerates something: the daily build, tasks, dice, wheel, sign-in and
// daily chain, the hubs' badges and the store. Every function is pure: the
// clock comes in as `now` and chance through a RandomSource, so a screen and
// its badge always agree and a test can set any moment.
//
// A clock set back never pays early: a saved moment later than now counts as
// now (MarkNotAfter), and a later calendar day than today is not a new day.
class DailyRules {
public:
    // ---- calendar ----

    // `now` falls on a later calendar day (year, month, day) than `then`.
    static bool IsLaterDay(std::time_t then, std::time_t now);
    // A saved moment (the save's date text) is from before today: empty or
    // unreadable text counts as long ago, a moment on a later day than today
    // (the clock was set back) as today.
    static bool IsNewDay(std::string_view saved, std::time_t now);
    // Both moments share a calendar day ("yyyy:MM:dd" of each are equal).
    static bool SameDay(std::time_t a, std::time_t b);
    // The saved moment as it may stay in the save: a moment later than now
    // becomes now. Empty or unreadable text is returned unchanged.
    static std::string MarkNotAfter(std::string_view saved, std::time_t now);

    // ---- timers ----

    // The next 04:00:00 local time: today's while the hour is below 4, else
    // tomorrow's (03:59 gives today's, 04:00 tomorrow's).
    static std::time_t NextFourOClock(std::time_t now);
    // Whole seconds from now to the next local midnight, 1..86400.
    static int SecondsToMidnight(std::time_t now);

    // ---- countdown texts (negative seconds show as zero) ----

    // "(mm:ss)": minutes are not folded into hours, so 3600 s reads "(60:00)".
    static std::string ParenMinSec(long long seconds);
    // "(hh:mm:ss)".
    static std::string ParenHourMinSec(long long seconds);
    // "mm:ss" of the minutes and seconds of the hour ("{0:d2}:{1:d2}").
    static std::string MinSec(long long seconds);
    // "hh:mm:ss" of the hours, minutes and seconds of the day (23:59:59 at most).
    static std::string HourMinSec(long long seconds);
    // "hh:mm:ss" of the time left until the next local midnight.
    static std::string TimeToMidnight(std::time_t now);

    // ---- regenerating limits ----

    // A limit of `max` uses per run, one use back per whole `period` seconds
    // counted from the mark (the first use while none was counted).
    struct Limit {
        int used = 0;                 // uses counted now, 0..max
        std::time_t mark = 0;         // the mark, advanced by the whole periods counted
        long long secondsToNext = 0;  // until the next use comes back; 0 when none is counted
    };
    // Recounts the uses at `now`. A mark later than now (clock set back)
    // returns nothing and moves the mark to now.
    static Limit RefreshLimit(int used, std::time_t mark, int period, int max, std::time_t now);
    // One use: the mark is set to now when no use was counted.
    static Limit UseLimit(int used, std::time_t mark, std::time_t now);

    // ---- dice ----

    static constexpr int kDiceFull = 20;     // regeneration stops here
    static constexpr int kDiceMinutes = 10;  // one die per ten minutes
    struct DiceRegen {
        int count = 0;                // dice in hand
        std::string fullDate;         // when regeneration reaches kDiceFull ("" not yet needed)
        bool countdown = false;       // a die is on its way
        long long secondsToNext = 0;  // until the next die, when counting down
    };
    // The dice after the time passed since the save: a date gone by fills the
    // hand to 20; a date ahead gives 20 less the dice still to come (a die per
    // ten minutes or part of them). A date further ahead than an empty hand
    // needs (clock set back) is brought back to that.
    static DiceRegen RegenerateDice(int count, std::string_view fullDate, std::time_t now);
    // The full-hand date after spending one die with `count` in hand before it:
    // from a full hand ten minutes from now, below it ten minutes later than
    // saved, above it unchanged.
    static std::string DiceDateAfterRoll(int count, std::string_view fullDate, std::time_t now);
    // The full-hand date moved `minutes` earlier (dice won or bought); empty or
    // unreadable stays as it is.
    static std::string DiceDateEarlier(std::string_view fullDate, int minutes);

    // ---- prize wheel ----

    static constexpr int kWheelDailySpins = 20;
    static constexpr int kWheelLockEvery = 5;       // every fifth spin of a day locks
    static constexpr int kWheelLockSeconds = 3600;  // for an hour
    // On a new day since the last spin, the record starts over keeping the
    // larger of 20 and the spins left; returns whether it did.
    static bool RenewWheelDay(ClassEnum::FrizeData& wheel, std::string_view freePrizeTime, std::time_t now);
    // The wheel is locked: the spins of today are a multiple of five and the
    // locking spin is less than an hour old.
    static bool WheelLocked(const ClassEnum::FrizeData& wheel, std::time_t now);
    // Seconds until a locked wheel opens (0 when it is open).
    static long long WheelUnlockIn(const ClassEnum::FrizeData& wheel, std::time_t now);

    // ---- weighted draws ----

    // The first entry whose running total of weights exceeds r; -1 when none does.
    static int PickByRunningTotal(const std::vector<int>& weights, long long r);
    // r from 0 to the total, both included; r equal to the total takes entry 0
    // (the prize wheel and the chest cards).
    static int DrawInclusive(const std::vector<int>& weights, RandomSource& random);
    // r from 0 up to the total, excluded (the dice board); -1 when the weights sum to 0.
    static int DrawExclusive(const std::vector<int>& weights, RandomSource& random);

    // ---- offline gold ----

    // Two rules pay the same absence, from the moment the player left (`since`)
    // to `now`; a moment that is not before now (clock set back) pays nothing.
    // The hub's offer: 10 a whole minute, 5000 once it is over 500 minutes.
    static constexpr int kOfflineGoldPerMinute = 10;
    static constexpr int kOfflineLongAwayMinutes = 500;
    static constexpr int kOfflineLongAwayGold = 5000;
    static int OfflineGold(std::time_t since, std::time_t now);
    // The amount the game starts with: what the save still held on offer
    // (`carried`) and 1800 a whole hour, 6000 at most.
    static constexpr int kStartGoldPerHour = 1800;
    static constexpr int kStartGoldCap = 6000;
    static int StartOfflineGold(int carried, std::time_t since, std::time_t now);

    // ---- rounding ----

    // The nearest whole number of a single-precision value, halves to even (2.5 → 2, 3.5 → 4).
    static int RoundHalfEven(float value);
};
