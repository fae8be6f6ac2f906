#pragma once
#include <climits>
#include <cmath>

// Sums of currencies and counters stop at the ends of the int range instead of
// wrapping: a save at the limit plus a reward stays at the limit, never negative.
inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT_MAX : INT_MIN;
}

inline int SaturatingMul(int a, int b) {
    int product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? INT_MIN : INT_MAX;
}

// A real number as an int, truncated toward zero as a cast would be, but
// stopping at the ends of the int range (where a cast is undefined); NaN is 0.
inline int SaturatingInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}
