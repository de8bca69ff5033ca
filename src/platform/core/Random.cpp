/*
 * Draws from one process-wide generator, created and seeded on first use, so InitState affects
 * later draws of both kinds.
 */
#include "platform/core/Random.h"

#include <cmath>
#include <random>

namespace kg {
namespace {
std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus 1: Range(0, 3) draws 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // The real distribution excludes its upper end, so that end moves up one float to let
    // maxInclusive itself be drawn.
    return std::uniform_real_distribution<float>(minInclusive, std::nextafter(maxInclusive, INFINITY))(Engine());
}

float Random::value() { return Range(0.0f, 1.0f); }

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

}  // namespace kg
