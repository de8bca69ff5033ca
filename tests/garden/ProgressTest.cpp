/*
 * Checks how finishing a map level changes the player's progress, both in the ProgressStore fields
 * and in the saved preferences. FinishLevel takes the level from mapLevelNumber, records it,
 * unlocks what follows and ends the countdown and the level entry. A second TestWorld on the same
 * device stands for the next run and reads the progress back, and ResetMap wipes it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/MemoryPrefs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "garden/GardenFixture.h"

namespace kg::test {
namespace {

using GV = ProgressStore;

TEST(FinishLevel, RecordsOnceAndUnlocksTheNextMapLevel) {
    // In the second row level 2 is finished while nextToPlay is still 1: level 3 is unlocked,
    // nextToPlay rises to 3 and lastFinished to 2. In the last row level 1 is finished again with
    // nextToPlay at 3, and nothing moves.
    struct Case {
        const char* what;
        int nextToPlayBefore;
        int lastFinishedBefore;
        int map;
        std::vector<int> unlocked;
        int nextToPlay;
        int lastFinished;
    } cases[] = {
        {"first level", 1, -1, 1, {1, 2}, 2, 1},
        {"level 2 with nextToPlay 1: unlocking 3 does not move it, the raise after does", 1, -1, 2, {1, 3}, 3, 2},
        {"the last map level unlocks nothing", 4, 3, 4, {1}, 4, 4},
        {"an earlier level never lowers lastFinished", 3, 3, 1, {1}, 3, 3},
    };
    for (auto& c : cases) {
        TestWorld w;
        w.LoadDocument(kGardenScene);
        // Set after the scene has loaded, so that nothing the load does to the store can replace
        // the starting values.
        GV::nextToPlay = c.nextToPlayBefore;
        GV::lastFinished = c.lastFinishedBefore;
        Manager().mapLevelNumber = c.map;
        Manager().FinishLevel(false);
        // The second call must add nothing: the level stands in the finished list once.
        Manager().FinishLevel(false);
        EXPECT_EQ(Finished(), std::vector<int>{c.map}) << c.what;
        EXPECT_EQ(Unlocked(), c.unlocked) << c.what;
        EXPECT_EQ(GV::nextToPlay, c.nextToPlay) << c.what;
        EXPECT_EQ(GV::lastFinished, c.lastFinished) << c.what;
        EXPECT_EQ(w.prefs().GetInt("LastFinished"), c.lastFinished) << c.what;
        EXPECT_EQ(w.prefs().GetInt("Next"), c.nextToPlay) << c.what;
        EXPECT_FALSE(Shown(w, "PopUps/PopUpLevelCompleteGardenDecoration")) << c.what;
    }
}

TEST(FinishLevel, ShowsTheLevelCompletePopUpAndEndsTheLevelEntry) {
    TestWorld w;
    w.LoadDocument(kGardenScene);
    auto& loaded = w.engine().SceneLoaded();
    loaded.Add(Manager().InstanceId(), "onSceneLoaded", Manager().OnSceneLoadedHandler());
    // The countdown is started so that finding it stopped below is the work of FinishLevel.
    Manager().timer = 50;
    Manager().StartTimer();
    Manager().mapLevelNumber = 1;
    Manager().FinishLevel(true);
    EXPECT_TRUE(Shown(w, "PopUps/PopUpLevelCompleteGardenDecoration"));
    EXPECT_FALSE(Manager().LevelEntryAttached());
    EXPECT_FALSE(Manager().TimerRunning());
    w.ClearLog();
    w.LoadDocument(kGardenScene);
    EXPECT_FALSE(w.Logged("Handler OnSceneLoaded (ucitava nivo)"));
}

TEST(FinishLevel, ProgressSurvivesANewRun) {
    auto device = std::make_shared<MemoryPrefs>();
    {
        // This world ends with the block, before the next one starts; only the shared device
        // carries the progress over.
        TestWorld w(device);
        w.LoadDocument(kGardenScene);
        Manager().mapLevelNumber = 1;
        Manager().FinishLevel(true);
    }
    // The next run's store reads back what was written.
    TestWorld w(device);
    w.LoadDocument(R"({"objects": [{"name": "Store2", "components": [{"type": "GlobalVariables"}]}]})");
    EXPECT_EQ(Unlocked(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Finished(), std::vector<int>{1});
    EXPECT_EQ(GV::nextToPlay, 2);
}

TEST(GameManagerLife, TheFirstManagerStaysAndALaterSceneLosesItsOwn) {
    TestWorld w;
    w.LoadDocument(kGardenScene);
    auto first = GardenManager::instance.get();
    // An unusual value marks the first manager, so it can be told from a fresh one.
    first->timer = 77;
    w.LoadDocument(kGardenScene);
    // Gives a duplicate that is only marked for destruction a frame to go before the managers are
    // counted.
    w.Frame();
    EXPECT_EQ(GardenManager::instance.get().get(), first.get());
    EXPECT_EQ(Manager().timer, 77);
    EXPECT_EQ(w.engine().FindObjectsOfType<GardenManager>().size(), 1u);
}

TEST(ResetMap, ErasesEverySavedThingAndOpensOnlyTheFirstLevel) {
    TestWorld w;
    w.LoadDocument(kGardenScene);
    Manager().mapLevelNumber = 1;
    // Two finished levels make sure there is saved progress to erase.
    Manager().FinishLevel(false);
    Manager().mapLevelNumber = 2;
    Manager().FinishLevel(false);
    GV::CGTutorialPass();
    PlayerPrefs::SetInt("TotalScore", 120);
    PlayerPrefs::SetString("GD1", "2,0,1,");
    PlayerPrefs::SetInt("SelectionLockPieces", 1);
    Manager().ResetMap();
    for (const char* key : {"TotalScore", "GD1", "SelectionLockPieces", "Unlocked", "Finished", "Next", "LastFinished",
                            "CGTut"})
        EXPECT_FALSE(w.prefs().HasKey(key)) << key;
    // The starting values are back in the store although their keys are gone from the preferences.
    EXPECT_EQ(Unlocked(), std::vector<int>{1});
    EXPECT_EQ(Finished(), std::vector<int>{});
    EXPECT_EQ(GV::nextToPlay, 1);
    EXPECT_EQ(GV::lastFinished, -1);
    EXPECT_FALSE(GV::CGTutorialPassed);
}

}  // namespace
}  // namespace kg::test
