/*
 * Draws each number from one shared 256-bit state, so results depend on the seed and on the order
 * of calls across the program.
 */
#include "engine/core/Random.h"

namespace eng {
namespace {
std::uint64_t g_state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};

// k must be 1 to 63: a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    // Each call advances seed, so the four words differ and can't all be zero, a state Next would
    // never leave.
    for (auto& s : g_state) s = SplitMix(seed);
}

std::uint64_t Random::Next() {
    std::uint64_t* s = g_state;
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const unsigned __int128 m = static_cast<unsigned __int128>(Next()) * span;
    // The high half scales the draw into the span: 2^63 with span 10 gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>(m >> 64));
}

float Random::Value() {
    // 24 bits fit a float exactly, and the largest draw gives exactly 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace eng
