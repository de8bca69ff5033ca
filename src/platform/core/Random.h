#pragma once
#include <cstdint>

namespace kg {

// The game's random numbers. Integer draws include the lower bound and exclude the upper;
// float draws include both bounds. Seeded from the device at start; tests may fix the seed.
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);  // min when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // 0..1, both included
    static void InitState(std::uint32_t seed);
};

}  // namespace kg
