#pragma once
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// The one form of every date the save keeps: local time, "yyyy/MM/dd HH:mm:ss".
// Parsing gives no value for empty or malformed text; each caller names its fallback.
class DateText {
public:
    static std::string Format(std::time_t t);
    static std::optional<std::time_t> Parse(std::string_view text);
    // The day form some comparisons use: "yyyy:MM:dd".
    static std::string Day(std::time_t t);
    // Local midnight of a calendar day (the fixed early dates of a new save).
    static std::time_t LocalMidnight(int year, int month, int day);
    // The clock of the running world (the injected one in tests).
    static std::time_t Now();
    static std::string NowText() { return Format(Now()); }
};
