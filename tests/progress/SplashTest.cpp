/*
 * Steps splash scenes through simulated time and checks the launch counter, the timed hand-over
 * and the optional wipe of the preferences. SplashScene is loaded by name, while the splashScene
 * component runs in small documents built by SplashDoc. A requested scene load finishes one frame
 * after the request, so the tests look at the scene name on both sides of that frame.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/GlobalVariables.h"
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

// The build used here: position 0 holds the splash under test, position 1 a plain scene.
const char* kSplash = R"({"objects": [{"name": "S", "components": [
    {"type": "splashScene", "TimeToLoadNext": %TIME%, "NextSceneName": %NAME%, "PrefsDeleteAll": %WIPE%}]}]})";

// Each placeholder is six characters long with its percent signs, hence the 6. The name is pasted
// in as JSON, so callers pass null or a text with its own quotes.
std::string SplashDoc(const std::string& time, const std::string& name, bool wipe) {
    std::string d = kSplash;
    d.replace(d.find("%TIME%"), 6, time);
    d.replace(d.find("%NAME%"), 6, name);
    d.replace(d.find("%WIPE%"), 6, wipe ? "true" : "false");
    return d;
}

TEST(splashScene, WithoutANameLoadsBuildPositionOneAfterItsZeroWait) {
    TestWorld w(0.01);
    w.LoadDocument(SplashDoc("0", "null", false));
    EXPECT_EQ(w.SceneName(), "Test");
    w.Frame();  // the zero wait resumes here and asks for the load
    EXPECT_EQ(w.SceneName(), "Test");
    w.Frame();
    EXPECT_EQ(w.SceneName(), w.engine().Build().at(1));
}

TEST(splashScene, NamedSceneAfterItsDelayAndAnUnknownNameStays) {
    TestWorld w(0.01);
    w.LoadDocument(SplashDoc("0.5", "\"Home\"", false));
    // The delay is over here and the load is requested, but the old scene stays until the next
    // frame.
    w.AdvanceUntil(0.5);
    EXPECT_EQ(w.SceneName(), "Test");
    w.Frame();
    EXPECT_EQ(w.SceneName(), "Home");

    w.LoadDocument(SplashDoc("0", "\"Nowhere\"", false));
    w.Advance(0.1);
    EXPECT_EQ(w.SceneName(), "Test");
    EXPECT_TRUE(w.Logged("Scene 'Nowhere' is not in the build; the load is refused"));
}

TEST(splashScene, PrefsDeleteAllWipesEverythingBeforeTheNextSceneStarts) {
    TestWorld w(0.01);
    for (auto* key : {"Unlocked", "Finished"}) w.prefs().SetString(key, "1,2,");
    for (auto* key : {"TotalScore", "appStartedNumber", "rateus", "Lock1"}) w.prefs().SetInt(key, 5);
    w.LoadDocument(SplashDoc("0", "\"Boot\"", true));
    // Checked before any time has passed, so the wipe belongs to the start of the splash and not
    // to the later load.
    EXPECT_TRUE(w.Logged("Player Prefs Delete All"));
    for (auto* key : {"Unlocked", "Finished", "TotalScore", "appStartedNumber", "rateus", "Lock1"})
        EXPECT_FALSE(w.prefs().HasKey(key)) << key;
    w.Advance(0.05);  // Boot holds the progress store
    ASSERT_TRUE(GlobalVariables::unlockedLevels.get().has_value());
    // Had the wipe come after Boot restored its values, the list would be {1, 2} from the stored
    // "1,2,".
    EXPECT_EQ(*GlobalVariables::unlockedLevels, std::vector<int>{1});
    EXPECT_EQ(GlobalVariables::lastFinished, -1);
}

}  // namespace
}  // namespace kg::test
