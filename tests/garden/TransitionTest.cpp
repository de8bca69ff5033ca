/*
 * Runs the short scene that stands between two others and checks what its flags arm for the next
 * scene load. A test sets SceneToLoad and the flags in the store, loads kTransition and lets time
 * pass until the requested scene is there. The flags are used up on the way, while the level entry
 * stays attached for later loads.
 */
#include <gtest/gtest.h>

#include "garden/GardenFixture.h"

namespace kg::test {
namespace {

using GV = ProgressStore;
const char* kTransition = R"({"objects": [
  {"name": "Transition", "components": [{"type": "TransitionScene"}]},
  {"name": "Canvas", "components": [{"type": "MenuManager"}]}]})";

TEST(Transition, BothInterstitialFlagsArmOnlyTheBackHandler) {
    TestWorld w(0.01);
    GV::SceneToLoad = "MainMenu";
    GV::showBackInterstitial = true;
    GV::showCheckInterstitial = true;
    w.LoadDocument(kTransition, "Transition");
    // The change of scene must fall between 0.35 s and 0.55 s after the load.
    w.Advance(0.35);
    EXPECT_EQ(w.SceneName(), "Transition");
    w.Advance(0.2);
    EXPECT_EQ(w.SceneName(), "MainMenu");
    EXPECT_EQ(w.CountLogged("Dodat ShowBackInterStitial na naredno load-ovanje scene!"), 1);
    EXPECT_FALSE(w.Logged("Dodat ShowCHECKInterStitial na naredno load-ovanje scene!"));
    EXPECT_EQ(w.CountLogged("Call Ads"), 1);
    EXPECT_FALSE(w.Logged("HANDLER SHOW CHECK INTERSTITIAL"));
    EXPECT_FALSE(GV::showBackInterstitial || GV::showCheckInterstitial || GV::levelLoad);
    EXPECT_EQ(static_cast<std::string>(GV::SceneToLoad), "MainMenu") << "the scene name is kept";
}

TEST(Transition, LevelLoadArmsTheLevelEntryOnceForEveryLaterLoad) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    // The entry reads these two fields when the garden scene loads, so the record checked at the
    // end is that of decoration level 1.
    Manager().levelType = LevelType::GardenDecoration;
    Manager().levelNumber = 1;
    for (int visit = 0; visit < 2; ++visit) {  // twice through the transition: still one entry
        GV::SceneToLoad = "MainMenu";
        GV::levelLoad = true;
        w.LoadDocument(kTransition, "Transition");
        w.Advance(0.5);
    }
    EXPECT_TRUE(Manager().LevelEntryAttached());
    w.ClearLog();
    w.LoadDocument(kGardenScene);
    EXPECT_EQ(w.CountLogged("Handler OnSceneLoaded (ucitava nivo)"), 1);
    EXPECT_EQ(Manager().CurrentGDLevel().indexesOfSprites, (std::vector<int>{1, 2, 0}));
}

TEST(Transition, NoRequestedSceneGoesBackToTheMap) {
    TestWorld w(0.01);
    GV::SceneToLoad = "";
    // Set as well, to show that the fallback also clears the flag.
    GV::levelLoad = true;
    w.LoadDocument(kTransition, "Transition");
    w.Advance(0.5);
    EXPECT_TRUE(w.Logged("Transition: no scene requested; back to GardenMap"));
    EXPECT_EQ(w.SceneName(), "GardenMap");
    EXPECT_FALSE(GV::levelLoad);
}

}  // namespace
}  // namespace kg::test
