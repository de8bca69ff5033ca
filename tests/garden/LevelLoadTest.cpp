/*
 * Drives the garden level loaders through Manager() and checks what they leave behind in the
 * countdown, the shown objects and the manager's own fields. Each test builds its own TestWorld,
 * and most then load kGardenScene before calling a loader. Later tests turn to level numbers and
 * records that must be refused, and to the scene-loaded handler that enters the current level
 * again until FinishLevel ends it.
 */
#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "garden/GardenFixture.h"

namespace kg::test {
namespace {

using GV = ProgressStore;

// The first tick comes with the load and shows 9, but the timer then goes back to 10. So the tick
// at 1 s shows 9 again, the one at 2 s shows 8, the one at 10 s reaches 0, and only the one at 11
// s opens the pop-up.
TEST(GardeningLoad, ShowsOneSecondLessForTwoSecondsAndTimesOutAfterTheFullTimeAndOne) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    const double t0 = w.Now();
    Manager().LoadGardeningFlowersLevel(1);  // time limit 10
    EXPECT_EQ(TimerShown(w), "0 : 09");
    EXPECT_EQ(Manager().timer, 10) << "the level's full time is put back after the first tick";
    // The clock is read halfway between two ticks, so a frame of 0.01 s more or less cannot change
    // the answer.
    w.AdvanceUntil(t0 + 1.5);
    EXPECT_EQ(TimerShown(w), "0 : 09");
    w.AdvanceUntil(t0 + 2.5);
    EXPECT_EQ(TimerShown(w), "0 : 08");
    w.AdvanceUntil(t0 + 10.5);
    EXPECT_FALSE(Shown(w, "PopUps/PopUpTimeUp"));
    w.AdvanceUntil(t0 + 11.05);
    EXPECT_TRUE(Shown(w, "PopUps/PopUpTimeUp"));
}

TEST(GardeningLoad, ShowsLevelPlusOneLotsHidesTheSeedPanelsAndCopiesTheRecord) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    Manager().LoadGardeningFlowersLevel(3);
    // Level 3 shows Lot0 to Lot3, four lots, and Lot4 must stay hidden.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Shown(w, "GardeningFlowers/AnimationHolder/Body/Lots/Lot" + std::to_string(i)), i <= 3) << i;
    // activeSelf looks at the panel's own flag, so a hidden parent cannot make this pass.
    EXPECT_FALSE(w.FindAny("Canvas/Garden/Tools/SeedsFlowers")->activeSelf());
    EXPECT_FALSE(w.FindAny("Canvas/Garden/Tools/SeedsVegetables")->activeSelf());
    Manager().LoadGardeningFlowersLevel(1);
    // Level 1 is element 0 of the table. Writing to the table after the load must not reach the
    // level in play, which keeps 3 and 4.
    Manager().gardeningFlowersLevels[0].timesToGrowFlowers[0] = 99;
    EXPECT_EQ(Manager().CurrentGFLevel().timesToGrowFlowers, (std::vector<int>{3, 4})) << "a copy of its own";
    EXPECT_EQ(Manager().levelType, LevelType::GardeningFlowers);
}

TEST(GardeningLoad, LoadingAgainLeavesOneCountdownAtTheNewLevelsTime) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    Manager().LoadGardeningFlowersLevel(1);
    w.Advance(3);
    const double t0 = w.Now();
    Manager().LoadGardeningFlowersLevel(2);  // 20 s
    // Five ticks after the load count: 20 - 5 = 15. A countdown left running from level 1 would
    // take off seconds as well and give a lower number.
    w.AdvanceUntil(t0 + 5.5);
    EXPECT_EQ(Manager().timer, 15);
}

TEST(TutorialFlags, HandsStepOnlyWhileTheTutorialIsNotPassed) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    auto& cleaningHand = AnimatorAt(w, "CleaningGardenView/AnimationHolder/Body/Tutorial");
    Manager().LoadCleaningGardenLevel(1);
    EXPECT_TRUE(cleaningHand.IsTriggerSet("tapRake"));
    // Both tutorials are passed before the next loads, because the loader is what sets the hand's
    // trigger.
    GV::CGTutorialPass();
    GV::GFTutorialPass();
    w.ClearLog();
    Manager().LoadCleaningGardenLevel(1);
    Manager().LoadGardeningFlowersLevel(1);
    EXPECT_FALSE(cleaningHand.IsTriggerSet("tapLeaves"));
    EXPECT_FALSE(AnimatorAt(w, "GardeningFlowers/AnimationHolder/Body/Tutorial").IsTriggerSet("tapLot"));
    EXPECT_FALSE(w.Logged("PLAY TUT ANIMATION"));
}

TEST(CleaningLoad, ShowsTheFirstHintEveryTimeAndTheCloudEvenWithoutOne) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    auto hint = w.FindAny("Canvas/Garden/HintCloud/Text")->GetComponent<Text>();
    Manager().LoadCleaningGardenLevel(1);
    // The second load must start again at the first hint, not go on to the next one.
    Manager().LoadCleaningGardenLevel(1);
    EXPECT_EQ(hint->GetText(), "Rake the leaves");
    EXPECT_EQ(Manager().CurrentCGLevel().numberOfLeaves, 2);
    // Hidden by hand, so that only the loader can have brought the cloud back. The text stays that
    // of level 1, as level 2 has none to put there.
    w.FindAny("Canvas/Garden/HintCloud")->SetActive(false);
    Manager().LoadCleaningGardenLevel(2);  // no instructions
    EXPECT_EQ(hint->GetText(), "Rake the leaves");
    EXPECT_TRUE(Shown(w, "Garden/HintCloud"));
}

TEST(Loaders, ANumberOutsideTheTableIsRefusedAndChangesNothing) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    // Gives the manager a known state (FlowerShop, level 2, 90 s) that each refused load below
    // must leave as it is.
    Manager().LoadFlowerShopLevel(2);
    // The rows try one past the end of a table, zero (levels count from 1), a negative number and
    // one far too high.
    struct Case {
        void (GardenManager::*load)(int);
        int level;
        const char* line;
    } cases[] = {
        {&GardenManager::LoadCleaningGardenLevel, 3, "Level refused: CleaningGarden level 3 is not in its table (2 levels)"},
        {&GardenManager::LoadGardeningFlowersLevel, 0, "Level refused: GardeningFlowers level 0 is not in its table (3 levels)"},
        {&GardenManager::LoadGardenDecorationLevel, -1, "Level refused: GardenDecoration level -1 is not in its table (2 levels)"},
        {&GardenManager::LoadFlowerShopLevel, 7, "Level refused: FlowerShop level 7 is not in its table (2 levels)"},
    };
    // The log is not cleared between rows; each expected line is different, so an earlier row
    // cannot satisfy a later one.
    for (auto& c : cases) {
        (Manager().*c.load)(c.level);
        EXPECT_TRUE(w.Logged(c.line)) << c.line;
        EXPECT_EQ(Manager().levelType, LevelType::FlowerShop) << c.line;
        EXPECT_EQ(Manager().levelNumber, 2) << c.line;
        EXPECT_EQ(Manager().timer, 90) << c.line;
    }
}

TEST(LevelTables, AMalformedRecordIsALoadErrorNamingIt) {
    TestWorld w;
    // Elements are counted from 0, so the misspelt key in the second record is reported as element
    // 1.
    struct Case {
        const char* field;
        const char* bad;
        const char* says;
    } cases[] = {
        {"flowerShopLevels", R"([{"time": 60}, {"tiem": 90}])", "element 1: unknown record field 'tiem'"},
        {"gardeningFlowersLevels", R"([{"timesToGrowFlowers": ["soon"]}])", "timesToGrowFlowers"},
        {"gardenDecorationLevels", R"([[1, 2, 0]])", "expected a record object"},
        {"cleaningGardenLevels", R"([{"instructions": "Rake"}])", "instructions"},
    };
    for (auto& c : cases) {
        // The raw string ends with an open quote, which the text after the field name closes.
        const std::string doc = std::string(R"({"objects": [{"name": "M", "components": [{"type": "GameManager", ")") +
                                c.field + "\": " + c.bad + "}]}]}";
        const std::string err = w.TryLoadDocument(doc);
        EXPECT_NE(err.find(c.says), std::string::npos) << c.field << ": " << err;
        EXPECT_NE(err.find(c.field), std::string::npos) << err;
    }
}

TEST(LevelEntry, ReentersTheCurrentLevelOnEachLoadOfItsSceneUntilFinished) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    // Type and number are set directly, without a loader, so a level that appears after the scene
    // load was entered by the handler.
    Manager().levelType = LevelType::FlowerShop;
    Manager().levelNumber = 2;
    w.engine().SceneLoaded().Add(Manager().InstanceId(), "onSceneLoaded", Manager().OnSceneLoadedHandler());
    // Two loads show that the handler stays attached after its first call; clearing the log makes
    // the count of 1 hold for each load.
    for (int load = 1; load <= 2; ++load) {
        w.ClearLog();
        w.LoadDocument(kGardenScene);
        EXPECT_EQ(w.CountLogged("Handler OnSceneLoaded (ucitava nivo)"), 1);
        EXPECT_EQ(TimerShown(w), "1 : 30") << "flower-shop level 2 loaded, countdown standing";
        EXPECT_EQ(w.FindAny("Canvas/FlowerShop/AnimationHolder/Body/Order/Icon/Text")->GetComponent<Text>()->GetText(), "3");
    }
    // Through another screen the entry stays attached but enters nothing there.
    w.LoadDocument(kPlainScene, "Map");
    EXPECT_TRUE(w.Logged("Level entry skipped: scene Map holds no FlowerShop level"));
    Manager().mapLevelNumber = 4;
    // Finishing detaches the entry, so the next load of the garden scene enters no level.
    Manager().FinishLevel(false);
    w.ClearLog();
    w.LoadDocument(kGardenScene);
    EXPECT_FALSE(w.Logged("Handler OnSceneLoaded (ucitava nivo)"));
}

TEST(LevelEntry, RestartGoesBackToTheLevelsStart) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    Manager().LoadGardeningFlowersLevel(2);
    w.Advance(6.5);
    // Six ticks in 6.5 s: 20 - 6 = 14.
    EXPECT_EQ(Manager().timer, 14);
    Manager().RestartLevel();
    EXPECT_EQ(Manager().timer, 20);
    EXPECT_EQ(TimerShown(w), "0 : 19");
    Manager().LoadCleaningGardenLevel(2);
    Manager().RestartLevel();
    // Restarting a cleaning level asks for a scene named after the level number. The test accepts
    // either outcome, a refused load or one that is pending, so it does not depend on which scenes
    // are in the build.
    EXPECT_TRUE(w.Logged("Scene 'CleaningGarden2' is not in the build; the load is refused") ||
                w.engine().LoadPending());
}

}  // namespace
}  // namespace kg::test
