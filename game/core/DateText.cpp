/*
 * Converts moments to local-time text and back, and supplies the current time. Format and Parse
 * share one fixed layout, so a formatted moment can be read again, while Day gives a date-only
 * text that Parse rejects.
 */
#include "game/core/DateText.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
// Does no length check, so the caller must make sure that at + n lies within the text. Signs and
// spaces fail as well.
bool Digits(std::string_view s, size_t at, size_t n, int& out) {
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}
std::tm Local(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

std::string DateText::Format(std::time_t t) {
    const std::tm tm = Local(t);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::string DateText::Day(std::time_t t) {
    const std::tm tm = Local(t);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

std::optional<std::time_t> DateText::Parse(std::string_view s) {
    // Exactly "yyyy/MM/dd HH:mm:ss".
    if (s.size() != 19 || s[4] != '/' || s[7] != '/' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    int y, mo, d, h, mi, se;
    if (!Digits(s, 0, 4, y) || !Digits(s, 5, 2, mo) || !Digits(s, 8, 2, d) || !Digits(s, 11, 2, h) ||
        !Digits(s, 14, 2, mi) || !Digits(s, 17, 2, se))
        return std::nullopt;
    // The month has to be checked before it indexes kDays below.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || se > 59) return std::nullopt;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // mktime would quietly turn 31 April into 1 May, so impossible days are refused first:
    // 2024/02/29 passes, 2023/02/29 does not.
    if (d > kDays[mo - 1] + (mo == 2 && leap ? 1 : 0)) return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = se;
    // The text carries no daylight-saving flag, so mktime works it out from the date.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // mktime gives -1 both for failure and for one second before the epoch; tell them apart.
    if (t == static_cast<std::time_t>(-1) && !(y == 1969 && mo == 12 && d == 31)) return std::nullopt;
    return t;
}

// Month and day count from 1 and are not checked; mktime carries excess over, so 32 January
// becomes 1 February.
std::time_t DateText::LocalMidnight(int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

std::time_t DateText::Now() {
    // The current world's clock takes precedence; the system clock serves only when there is no
    // world.
    if (eng::World* w = eng::World::Current()) return w->wallClock().Now();
    return std::time(nullptr);
}
