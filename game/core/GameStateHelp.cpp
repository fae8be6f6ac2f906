#include "game/core/GameStateHelp.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Two decimals, halves away from zero, after cutting the value to the 15
// significant digits a double reliably holds: 1.005 is "1.01", not the "1.00"
// that its binary neighbour 1.00499999... would give.
std::string TwoDecimals(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);  // d.dddddddddddddde±XX
    const bool neg = buf[0] == '-';
    const char* p = buf + (neg ? 1 : 0);
    std::string digits;
    const char* e = p;
    for (; *e && *e != 'e'; ++e)
        if (*e != '.') digits.push_back(*e);
    const int exp10 = std::atoi(e + 1);
    // digits holds d0 d1 ... with the decimal point after position exp10.
    const int pointAt = exp10 + 1;  // number of digits before the point
    std::string intPart, fracPart;
    if (pointAt <= 0) {
        intPart = "0";
        fracPart = std::string(static_cast<size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= static_cast<int>(digits.size())) {
        intPart = digits + std::string(static_cast<size_t>(pointAt) - digits.size(), '0');
    } else {
        intPart = digits.substr(0, static_cast<size_t>(pointAt));
        fracPart = digits.substr(static_cast<size_t>(pointAt));
    }
    fracPart.resize(3, '0');
    const bool roundUp = fracPart[2] >= '5';
    std::string kept = intPart + fracPart.substr(0, 2);
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<size_t>(i)] == '9') {
                kept[static_cast<size_t>(i)] = '0';
            } else {
                ++kept[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) kept.insert(kept.begin(), '1');
    }
    std::string out = kept.substr(0, kept.size() - 2);
    // Drop leading zeros but keep one before the point.
    size_t nz = out.find_first_not_of('0');
    out = nz == std::string::npos ? "0" : out.substr(nz);
    out += "." + kept.substr(kept.size() - 2);
    if (neg && out != "0.00") out.insert(out.begin(), '-');
    return out;
}

bool ParseNumber(std::string_view s, double& out) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

std::string GameStateHelp::INTToK(int money) {
    if (money < 1000) return std::to_string(money);
    const double m = money;
    if (money <= 999999) return TwoDecimals(m * 0.001) + "K";
    // The original tested the single-precision value, so 999999999 already counts as a billion.
    if (static_cast<float>(money) < 1e9f) return TwoDecimals(m * 0.000001) + "M";
    return TwoDecimals(m * 0.000000001) + "B";
}

double GameStateHelp::STRTOINT(std::string_view money) {
    // The big factors are single-precision numbers, as the counters always were.
    struct Unit {
        char letter;
        double factor;
    };
    static const Unit kUnits[] = {
        {'K', 1000.0},
        {'M', 1000000.0},
        {'B', 1000000000.0},
        {'T', static_cast<double>(1e12f)},
        {'P', static_cast<double>(1e15f)},
        {'E', static_cast<double>(1e18f)},
        {'Z', static_cast<double>(1e21f)},
        {'Y', static_cast<double>(1e24f)},
    };
    double factor = 0;
    for (const Unit& u : kUnits) {
        if (money.find(u.letter) != std::string_view::npos) {
            factor = u.factor;
            break;
        }
    }
    double v = 0;
    if (factor != 0) {
        if (money.empty() || !ParseNumber(money.substr(0, money.size() - 1), v)) return 0;
        return v * factor;
    }
    return ParseNumber(money, v) ? v : 0;
}
