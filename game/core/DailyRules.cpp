/*
 * Works out what a new day, a wait or an absence means at a given moment: renewed limits, dice,
 * wheel spins, gold and countdown texts. Saved moments come in as date text, are read through
 * DateText, and are then compared as seconds or as local calendar fields. The rules keep no state:
 * results go back to the caller, who has to store them, and only the wheel record is changed in
 * place. For dice, the full-hand date rather than the count carries progress from one call to the
 * next.
 */
#include "game/core/DailyRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "engine/core/Random.h"
#include "game/core/DateText.h"

namespace {
std::tm Local(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

// Two digits are a minimum, not a limit: 100 minutes and 5 seconds give "100:05".
std::string Fields(long long a, long long b) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", a, b);
    return buf;
}
std::string Fields(long long a, long long b, long long c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", a, b, c);
    return buf;
}

class EngineRandom final : public RandomSource {
public:
    int Range(int min, int max) override { return eng::Random::Range(min, max); }
    float Range(float min, float max) override { return eng::Random::Range(min, max); }
};

constexpr long long kDieSeconds = DailyRules::kDiceMinutes * 60LL;
}  // namespace

// Built on the first call and shared from then on; callers hold a reference and must not delete
// it.
RandomSource& GameRandom() {
    static EngineRandom random;
    return random;
}

// ---- calendar ----

bool DailyRules::IsLaterDay(std::time_t then, std::time_t now) {
    const std::tm a = Local(then), b = Local(now);
    // Year decides first, then month, then day, so 31 December counts as earlier than 1 January of
    // the next year despite its larger month.
    return std::tie(a.tm_year, a.tm_mon, a.tm_mday) < std::tie(b.tm_year, b.tm_mon, b.tm_mday);
}

bool DailyRules::IsNewDay(std::string_view saved, std::time_t now) {
    const auto then = DateText::Parse(saved);
    return !then || IsLaterDay(*then, now);
}

bool DailyRules::SameDay(std::time_t a, std::time_t b) {
    return DateText::Day(a) == DateText::Day(b);
}

std::string DailyRules::MarkNotAfter(std::string_view saved, std::time_t now) {
    const auto then = DateText::Parse(saved);
    if (then && *then > now) return DateText::Format(now);
    return std::string(saved);
}

// ---- timers ----

std::time_t DailyRules::NextFourOClock(std::time_t now) {
    std::tm tm = Local(now);
    // The day may run past the month's end here; mktime turns 32 January into 1 February.
    if (tm.tm_hour >= 4) tm.tm_mday += 1;
    tm.tm_hour = 4;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    // Lets mktime decide whether daylight saving applies on the target day; keeping the flag of
    // `now` could shift the result by an hour across a change.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

int DailyRules::SecondsToMidnight(std::time_t now) {
    const std::tm tm = Local(now);
    return 24 * 3600 - (3600 * tm.tm_hour + 60 * tm.tm_min + tm.tm_sec);
}

// ---- countdown texts ----

std::string DailyRules::ParenMinSec(long long s) {
    s = std::max(0LL, s);
    return "(" + Fields(s / 60, s % 60) + ")";
}

std::string DailyRules::ParenHourMinSec(long long s) {
    s = std::max(0LL, s);
    return "(" + Fields(s / 3600, s % 3600 / 60, s % 60) + ")";
}

std::string DailyRules::MinSec(long long s) {
    s = std::max(0LL, s);
    // Whole hours are dropped: 3725 s reads "02:05".
    return Fields(s / 60 % 60, s % 60);
}

std::string DailyRules::HourMinSec(long long s) {
    s = std::max(0LL, s);
    return Fields(s / 3600 % 24, s % 3600 / 60, s % 60);
}

std::string DailyRules::TimeToMidnight(std::time_t now) {
    const long long r = SecondsToMidnight(now);
    // Not folded by 24 as in HourMinSec, so exactly at midnight this reads "24:00:00".
    return Fields(r / 3600, r % 3600 / 60, r % 60);
}

// ---- regenerating limits ----

DailyRules::Limit DailyRules::RefreshLimit(int used, std::time_t mark, int period, int max, std::time_t now) {
    if (used <= 0 || period <= 0) return {0, mark, 0};
    const long long t = static_cast<long long>(now) - mark;
    // A clock set back gives nothing back; the mark moves to now so the wait
    // starts again instead of growing by the time the clock went back.
    if (t < 0) return {std::min(used, max), now, period};
    const long long k = t / period;
    // Clamped while still a long long, so the period count of a very long absence cannot overflow
    // the int.
    const int left = static_cast<int>(std::clamp<long long>(used - k, 0, max));
    // With every use back the old mark no longer matters: UseLimit sets a fresh one on the next
    // use.
    if (left == 0) return {0, mark, 0};
    // The mark moves by whole periods only, which keeps the part already waited. With 3 used, a
    // period of 600 and a mark 1300 s old, k is 2: 1 use stays counted, the mark moves 1200 s and
    // the next use is 500 s away.
    const std::time_t moved = mark + static_cast<std::time_t>(k * period);
    return {left, moved, period * (k + 1) - t};
}

DailyRules::Limit DailyRules::UseLimit(int used, std::time_t mark, std::time_t now) {
    if (used <= 0) return {1, now, 0};
    // Later uses leave the mark alone, or each would restart the wait in progress. The maximum is
    // not checked here, and RefreshLimit is what works out secondsToNext.
    return {used + 1, mark, 0};
}

// ---- dice ----

DailyRules::DiceRegen DailyRules::RegenerateDice(int count, std::string_view fullDate, std::time_t now) {
    DiceRegen out{count, std::string(fullDate), false, 0};
    const auto full = DateText::Parse(fullDate);
    if (!full) {
        // Nothing regenerating yet (or a date that does not read): start now.
        if (count >= kDiceFull) return out;
        // Each missing die adds ten minutes: 18 in hand puts the date 20 minutes ahead.
        out.fullDate = DateText::Format(now + static_cast<std::time_t>((kDiceFull - count) * kDieSeconds));
        out.countdown = true;
        out.secondsToNext = kDieSeconds;
        return out;
    }
    if (*full < now) {
        // The larger value wins, so a hand above 20 is not cut down.
        out.count = std::max(count, kDiceFull);
        return out;
    }
    if (count >= kDiceFull) {
        // A full hand waits for nothing, so a date still ahead is pulled back to now.
        out.fullDate = DateText::Format(now);
        return out;
    }
    long long left = static_cast<long long>(*full) - now;
    if (left == 0) {
        out.count = kDiceFull;
        return out;
    }
    // Never further ahead than an empty hand needs (a clock set back).
    if (left > kDiceFull * kDieSeconds) {
        left = kDiceFull * kDieSeconds;
        out.fullDate = DateText::Format(now + static_cast<std::time_t>(left));
    }
    // Rounds up, because a die partly waited for is still to come. With 1500 s left, coming is 3,
    // the hand is 17 and the next die is 300 s away. The count passed in plays no part here; the
    // date alone decides.
    const long long coming = (left + kDieSeconds - 1) / kDieSeconds;
    out.count = kDiceFull - static_cast<int>(coming);
    out.countdown = true;
    out.secondsToNext = left - (coming - 1) * kDieSeconds;
    return out;
}

// Takes the count before the roll. Below a full hand the saved date is used as it stands, so
// RegenerateDice should have brought it up to date first.
std::string DailyRules::DiceDateAfterRoll(int count, std::string_view fullDate, std::time_t now) {
    if (count > kDiceFull) return std::string(fullDate);
    if (count == kDiceFull) return DateText::Format(now + static_cast<std::time_t>(kDieSeconds));
    const auto full = DateText::Parse(fullDate);
    // Without a readable date the wait for the dice already missing starts now: 17 in hand gives
    // 30 minutes, and the die being spent makes it 40.
    const std::time_t base = full ? *full : now + static_cast<std::time_t>((kDiceFull - count) * kDieSeconds);
    return DateText::Format(base + static_cast<std::time_t>(kDieSeconds));
}

std::string DailyRules::DiceDateEarlier(std::string_view fullDate, int minutes) {
    const auto full = DateText::Parse(fullDate);
    if (!full) return std::string(fullDate);
    // The result may lie in the past; RegenerateDice then fills the hand. Moving a date 1500 s
    // ahead by 20 minutes leaves 300 s, so 17 dice become 19.
    return DateText::Format(*full - static_cast<std::time_t>(minutes) * 60);
}

// ---- prize wheel ----

bool DailyRules::RenewWheelDay(ClassEnum::FrizeData& wheel, std::string_view freePrizeTime, std::time_t now) {
    if (!IsNewDay(freePrizeTime, now)) return false;
    // Read before the record is wiped below: 3 spins left become 20, while 26 stay 26. The caller
    // must also save a new free-prize time, or the next call renews the record again.
    const int left = std::max(kWheelDailySpins, wheel.LeftSpinTime);
    wheel = ClassEnum::FrizeData{};
    wheel.LeftSpinTime = left;
    return true;
}

long long DailyRules::WheelUnlockIn(const ClassEnum::FrizeData& wheel, std::time_t now) {
    // Spins 5, 10, 15 and so on lock the wheel; the zero check keeps a day without spins open,
    // since 0 is also a multiple of five.
    if (wheel.TodaySpinTime <= 0 || wheel.TodaySpinTime % kWheelLockEvery != 0) return 0;
    const auto locked = DateText::Parse(wheel.LockedDate);
    if (!locked) return 0;
    // A locking spin "after" now (clock set back) counts from now.
    const long long since = static_cast<long long>(now) - std::min(*locked, now);
    // A lock set 600 s ago leaves 3000 s; one older than an hour gives 0, not a negative wait.
    return std::max(0LL, kWheelLockSeconds - since);
}

bool DailyRules::WheelLocked(const ClassEnum::FrizeData& wheel, std::time_t now) {
    return WheelUnlockIn(wheel, now) > 0;
}

// ---- weighted draws ----

int DailyRules::PickByRunningTotal(const std::vector<int>& weights, long long r) {
    long long running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // Each entry owns as many values of r as its weight. For {10, 0, 30}, r 0 to 9 gives entry
        // 0, 10 to 39 gives entry 2, and 40 gives -1; a zero weight is never picked.
        running += weights[i];
        if (running > r) return static_cast<int>(i);
    }
    return -1;
}

namespace {
long long Total(const std::vector<int>& weights) {
    long long total = 0;
    for (int w : weights) total += w;
    return total;
}
}  // namespace

int DailyRules::DrawInclusive(const std::vector<int>& weights, RandomSource& random) {
    if (weights.empty()) return -1;
    // Range leaves out its upper bound, so the + 1 lets r reach the total. For {10, 30} entry 0
    // therefore gets 11 of 41 values. Weights that are all zero also end at entry 0. The total
    // must fit in an int.
    const int r = random.Range(0, static_cast<int>(Total(weights)) + 1);
    const int i = PickByRunningTotal(weights, r);
    return i < 0 ? 0 : i;
}

int DailyRules::DrawExclusive(const std::vector<int>& weights, RandomSource& random) {
    const long long total = Total(weights);
    // Tested before drawing: with a total of 0, Range would return 0 and no entry could match. An
    // empty list stops here too.
    if (total <= 0) return -1;
    return PickByRunningTotal(weights, random.Range(0, static_cast<int>(total)));
}

// ---- offline gold ----

int DailyRules::OfflineGold(std::time_t since, std::time_t now) {
    if (since >= now) return 0;
    const long long seconds = static_cast<long long>(now - since);
    // Over 500 minutes is any part of a second beyond them; whole seconds make that 30001.
    if (seconds > kOfflineLongAwayMinutes * 60LL) return kOfflineLongAwayGold;
    // At exactly 500 minutes this also gives 5000, so pay does not jump at the limit, and the
    // cutoff above keeps the minutes small enough for an int.
    return kOfflineGoldPerMinute * static_cast<int>(seconds / 60);
}

int DailyRules::StartOfflineGold(int carried, std::time_t since, std::time_t now) {
    const long long hours = since < now ? static_cast<long long>(now - since) / 3600 : 0;
    // Summed as long long and capped before narrowing. Carrying 1000 after 7300 s away counts 2
    // whole hours and gives 4600; a negative carried amount counts as 0.
    const long long total = std::max(0LL, static_cast<long long>(carried)) + kStartGoldPerHour * hours;
    return static_cast<int>(std::min<long long>(total, kStartGoldCap));
}

// ---- rounding ----

int DailyRules::RoundHalfEven(float value) {
    // nearbyint rounds in the current mode, which is to-nearest-even unless
    // someone changed it; nothing in the game does.
    return static_cast<int>(std::nearbyint(value));
}
