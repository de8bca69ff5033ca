// Every scene of the build loads as shipped: no refused field, object path or binding, and no
// call by name that finds nothing in its first seconds of play.
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace kg::test {
namespace {

// A call by name that found no operation logs one of these.
bool NamesNothing(const std::string& line) {
    return line.find("has no receiver") != std::string::npos || line.find("has no operation") != std::string::npos;
}

TEST(BuildScenesTest, EverySceneOfTheBuildLoadsWithEveryBindingAndRunsWithoutUnknownCalls) {
    const std::vector<std::string> build = TestWorld().engine().Build();
    ASSERT_FALSE(build.empty());
    for (const auto& name : build) {
        SCOPED_TRACE(name);
        TestWorld w;  // each scene in a fresh run, as a cold start of that scene would be
        const Status s = w.engine().RequestLoad(name);
        EXPECT_TRUE(s.ok()) << s;
        if (!s.ok()) continue;
        // Frames, not game time: a scene may stop the clock (a tutorial pause).
        for (int frame = 0; frame < 300; ++frame) w.Frame();
        for (const auto& line : w.Log()) EXPECT_FALSE(NamesNothing(line)) << line;
    }
}

}  // namespace
}  // namespace kg::test
