#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// The one seeded random source of the game (xoshiro256**, our own small copy
// of the published algorithm), so a seed replays a session exactly.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t Next();
    // [min, max): the upper bound is excluded; returns min when max <= min.
    static int Range(int min, int max);
    // [min, max] for floats.
    static float Range(float min, float max);
    // [0, 1].
    static float Value();
    template <class T>
    static const T* Pick(const std::vector<T>& v) {
        return v.empty() ? nullptr : &v[static_cast<size_t>(Range(0, static_cast<int>(v.size())))];
    }
};

}  // namespace eng
