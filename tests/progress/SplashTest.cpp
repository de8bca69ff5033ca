#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

TEST(SplashScene, CountsLaunchesAcrossEntries) {
    TestWorld w;
    w.Load("SplashScene");
    EXPECT_EQ(w.prefs().GetInt("appStartedNumber"), 1);
    w.Load("SplashScene");
    EXPECT_EQ(w.prefs().GetInt("appStartedNumber"), 2);
}

TEST(SplashScene, HandsOverToHomeAt505SecondsExactlyOnce) {
    // Steps of 0.01 seconds make 5.04 and 5.05 neighbouring frames, fine enough to pin the moment
    // of the hand-over.
    TestWorld w(0.01);
    int homeLoads = 0;
    // The comparison adds 1 for Home and 0 for other scenes; the ten extra seconds at the end
    // would reveal a second load.
    SceneManager::sceneLoaded().Add(1, "count", [&](Scene& s, LoadSceneMode) { homeLoads += s.name() == "Home"; });
    w.Load("SplashScene");
    double start = w.Now();
    w.AdvanceUntil(start + 5.04);
    w.Frame();  // a load asked at 5.04 would finish in this frame
    EXPECT_EQ(w.SceneName(), "SplashScene");
    w.AdvanceUntil(start + 5.06);  // asked at 5.05, finished at the start of the next frame
    EXPECT_EQ(w.SceneName(), "Home");
    w.Advance(10);
    EXPECT_EQ(homeLoads, 1);
}

}  // namespace
}  // namespace kg::test
