/*
 * Pins down the ranges of Random::Range: whole-number draws leave out the upper bound, float draws
 * may touch both ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

namespace kg {
namespace {

TEST(Random, IntegerDrawsExcludeTheUpperBoundAndFloatDrawsStayInside) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed range behaves like an empty one and gives its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace kg
