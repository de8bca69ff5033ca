/*
 * Shows the lifetime of a RunStatic value: it outlasts scene loads within one engine and returns
 * to its initial value when the next engine starts.
 */
#include <gtest/gtest.h>

#include "platform/core/RunStatic.h"
#include "support/TestWorld.h"

namespace kg {
namespace {

struct Holder {
    static inline RunStatic<int> count{3};
    static inline RunStatic<Ref<GameObject>> picked;
};

TEST(RunStatic, EachEngineStartsWithTheInitialValues) {
    {
        test::TestWorld world;
        EXPECT_EQ(Holder::count, 3);
        Holder::count += 4;
        ++Holder::count;
        Holder::picked = world.engine().CreateObject("picked");
        // 3 at the start, plus 4, plus 1.
        EXPECT_EQ(Holder::count, 8);
        EXPECT_TRUE(Holder::picked);
        EXPECT_EQ(Holder::picked->name(), "picked");
    }
    test::TestWorld second;
    EXPECT_EQ(Holder::count, 3);
    EXPECT_FALSE(Holder::picked);
}

TEST(RunStatic, ValuesSurviveSceneLoads) {
    test::TestWorld world;
    world.LoadDocument(R"({"objects": [{"name": "a"}]})");
    Holder::picked = world.Find("a");
    Holder::count = 11;
    world.LoadDocument(R"({"objects": [{"name": "b"}]})");
    EXPECT_EQ(Holder::count, 11);
    EXPECT_FALSE(Holder::picked);  // its object went with the scene; the reference stays safe
    // The reference tests false once its object is destroyed, yet the name can still be read
    // through it.
    EXPECT_EQ(Holder::picked->name(), "a");
}

}  // namespace
}  // namespace kg
