/*
 * Checks how progress held in static members of ProgressStore gets to and from the preference
 * store. A TestWorld supplies the preferences; loading a scene with the GlobalVariables component
 * creates the instance, which reads the stored values, so a test that wants them restored sets its
 * preferences before CreateStore. Changed values reach the preferences through the Save methods or
 * a tutorial-pass call. A new TestWorld starts with the unlocked list absent, and a PrefsStore
 * shared by two worlds plays the device between two runs.
 */
#include <gtest/gtest.h>

#include "platform/core/MemoryPrefs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressStore.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

using GV = ProgressStore;
const char* kStoreScene = R"({"objects": [{"name": "Store", "components": [{"type": "GlobalVariables"}]}]})";

// Creates the store's instance over whatever the preference store holds.
void CreateStore(TestWorld& w) { w.LoadDocument(kStoreScene); }

TEST(ProgressStore, FirstRunGivesTheDefaults) {
    TestWorld w;
    EXPECT_FALSE(GV::unlockedLevels.get().has_value()) << "absent until the instance exists";
    CreateStore(w);
    EXPECT_EQ(*GV::unlockedLevels, std::vector<int>{1});
    EXPECT_EQ(*GV::finishedLevels, std::vector<int>{});
    EXPECT_EQ(GV::nextToPlay, 1);
    EXPECT_EQ(GV::lastFinished, -1);
    EXPECT_FALSE(GV::CGTutorialPassed || GV::GFTutorialPassed || GV::FSTutorialPassed);
    EXPECT_EQ(GV::applicationID, "");
    EXPECT_FALSE(w.prefs().HasKey("Unlocked")) << "restoring writes nothing";
}

TEST(ProgressStore, StoredListsAreReadAsCommaTerminatedNumbers) {
    // 9999999999 is above 2147483647, the largest int, so it is skipped as no number while the 7
    // after it is still read.
    struct Case {
        const char* stored;
        std::vector<int> unlocked;
        std::vector<std::string> log;
    } cases[] = {
        {"", {}, {}},                 // an empty list: 1 is not added
        {"1,", {1}, {}},
        {"1,2,5,", {1, 2, 5}, {}},
        {"1,2,3", {1, 2}, {}},        // text after the last comma is dropped
        {"4,2,", {4, 2}, {}},         // list order, never sorted
        {"-3,2147483647,", {-3, 2147483647}, {}},
        {"1,,2,", {1, 2}, {"Stored list \"Unlocked\" holds \"\", which is not a number; it is skipped"}},
        {"1,x,3,", {1, 3}, {"Stored list \"Unlocked\" holds \"x\", which is not a number; it is skipped"}},
        {"9999999999,7,", {7}, {"Stored list \"Unlocked\" holds \"9999999999\", which is not a number; it is skipped"}},
    };
    for (auto& c : cases) {
        TestWorld w;
        w.prefs().SetString("Unlocked", c.stored);
        CreateStore(w);
        EXPECT_EQ(*GV::unlockedLevels, c.unlocked) << "stored \"" << c.stored << "\"";
        // The whole log is compared, so a list that reads well must also log nothing.
        EXPECT_EQ(w.Log(), c.log) << "stored \"" << c.stored << "\"";
    }
}

TEST(ProgressStore, RestoresEverySavedValueInTheNextRun) {
    // Shared by both worlds, so what the first one saved is there for the second while the static
    // members start over.
    std::shared_ptr<PrefsStore> device = MakeMemoryPrefs();
    TestWorld w(device);
    CreateStore(w);
    GV::unlockedLevels = std::vector<int>{1, 3, 2};
    GV::finishedLevels = std::vector<int>{4, 2};
    GV::nextToPlay = 3;
    GV::lastFinished = 4;
    GV::SaveUnlockedLevelsToPrefs();
    GV::SaveFinished();
    GV::SaveNextToPlay();
    GV::SaveLastFinished();
    GV::GFTutorialPass();
    EXPECT_EQ(w.prefs().GetString("Unlocked"), "1,3,2,");
    EXPECT_EQ(w.prefs().GetString("GFTut"), "true");

    TestWorld next(device);
    EXPECT_FALSE(GV::unlockedLevels.get().has_value()) << "the next run starts clean";
    CreateStore(next);
    EXPECT_EQ(*GV::unlockedLevels, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(*GV::finishedLevels, (std::vector<int>{4, 2}));
    EXPECT_EQ(GV::nextToPlay, 3);
    EXPECT_EQ(GV::lastFinished, 4);
    EXPECT_TRUE(GV::GFTutorialPassed);
    EXPECT_FALSE(GV::CGTutorialPassed);
}

TEST(ProgressStore, SavingAnEmptyListStoresTheEmptyTextWhichReadsBackEmpty) {
    TestWorld w;
    CreateStore(w);
    GV::unlockedLevels->clear();
    GV::SaveUnlockedLevelsToPrefs();
    ASSERT_TRUE(w.prefs().HasKey("Unlocked"));
    EXPECT_EQ(w.prefs().GetString("Unlocked"), "");
    // Restoring has to tell a stored empty text from a missing key: the first gives an empty list,
    // the second the default 1.
    CreateStore(w);
    EXPECT_TRUE(GV::unlockedLevels->empty()) << "no default 1 for a stored empty list";
}

TEST(ProgressStore, SaveNextToPlayWritesNothingForLevelOne) {
    TestWorld w;
    w.prefs().SetInt("Next", 4);
    CreateStore(w);
    // The save skips level 1, so the earlier 4 stays in the preferences.
    GV::nextToPlay = 1;
    GV::SaveNextToPlay();
    EXPECT_EQ(w.prefs().GetInt("Next"), 4);
}

TEST(ProgressStore, TutorialFlagsNeedExactlyTrue) {
    // Text other than exactly "true" leaves the flag as it was: "yes" keeps true and "True" keeps
    // false. A missing key, given as nullptr, sets it to false.
    struct Case {
        const char* stored;
        bool before;
        bool after;
    } cases[] = {{"true", false, true}, {"True", false, false}, {"yes", true, true}, {nullptr, true, false}};
    for (auto& c : cases) {
        TestWorld w;
        if (c.stored) w.prefs().SetString("CGTut", c.stored);
        GV::CGTutorialPassed = c.before;
        GV::LoadTutorialVars();
        EXPECT_EQ(GV::CGTutorialPassed, c.after) << (c.stored ? c.stored : "(missing)");
    }
}

TEST(ProgressStore, LoadingAppendsToTheListThatIsThere) {
    TestWorld w;
    w.prefs().SetString("Finished", "2,");
    CreateStore(w);
    // CreateStore has already read "2," once; the second load adds to that list and gives 2, 2, so
    // a caller who wants a clean list must empty it first.
    GV::LoadFinished();
    EXPECT_EQ(*GV::finishedLevels, (std::vector<int>{2, 2}));
}

TEST(ProgressStore, InstanceSurvivesSceneLoadsAndDisableLogSilencesTheLog) {
    TestWorld w;
    CreateStore(w);
    auto store = w.Find("Store");
    w.LoadDocument(R"({"objects": []})", "Next");
    EXPECT_TRUE(store);
    EXPECT_TRUE(w.Find("Store"));
    store->GetComponent<ProgressStore>()->DisableLog();
    GV::unlockedLevels = std::vector<int>{};
    // "x," would log a skipped entry, as in the list cases above, if the log were still on.
    w.prefs().SetString("Unlocked", "x,");
    GV::LoadUnlockedLevelsFromPrefs();
    EXPECT_TRUE(w.Log().empty());
}

}  // namespace
}  // namespace kg::test
