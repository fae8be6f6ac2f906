#pragma once
#include <string>
#include <string_view>

// Short money texts for the counters ("1.50K") and reading them back.
class GameStateHelp {
public:
    // Below 1000 the plain number; then K, M or B with two decimals.
    static std::string INTToK(int money);
    // Reads "2.5K", "1T" or "12"; text that is not a number gives 0.
    static double STRTOINT(std::string_view money);
};
