/*
 * Checks the level countdown by setting levelType and timer on the manager, calling StartTimer and
 * moving the world's clock. A scene document is loaded before the manager is touched, because the
 * manager comes from that document. The results are read from the timer label, the pop-up and the
 * characters' animators.
 */
#include <gtest/gtest.h>

#include "garden/PauseControls.h"
#include "garden/GardenFixture.h"

namespace kg::test {
namespace {

// Minutes carry no padding and seconds take two digits: 125 is 2 * 60 + 5, so "2 : 05".
TEST(Countdown, ShowsMinutesAndZeroPaddedSeconds) {
    struct Case {
        int seconds;
        const char* shown;
    } cases[] = {{0, "0 : 00"}, {9, "0 : 09"}, {60, "1 : 00"}, {125, "2 : 05"}, {600, "10 : 00"}};
    for (auto& c : cases) EXPECT_EQ(GardenManager::TimerText(c.seconds), c.shown) << c.seconds;
}

TEST(Countdown, FirstSecondDropsAtOnceAndTimeUpComesAfterTheFullTime) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    Manager().levelType = LevelType::FlowerShop;
    Manager().timer = 60;
    const double t0 = w.Now();
    Manager().StartTimer();
    EXPECT_EQ(TimerShown(w), "0 : 59");
    w.AdvanceUntil(t0 + 59.5);
    EXPECT_EQ(TimerShown(w), "0 : 00");
    EXPECT_FALSE(Shown(w, "PopUps/PopUpTimeUp"));
    w.AdvanceUntil(t0 + 60.05);
    EXPECT_TRUE(Shown(w, "PopUps/PopUpTimeUp"));
    EXPECT_EQ(AnimatorAt(w, "FlowerShop/AnimationHolder/Body/CharacterHolder/AnimationHolder").CurrentState(),
              "CharacterMadDeparting");
    // Only the character of the current levelType departs; the other view's animator has entered
    // no state.
    EXPECT_EQ(AnimatorAt(w, "GardeningFlowers/AnimationHolder/Body/CharacterHolder/AnimationHolder").CurrentState(), "");
}

TEST(Countdown, StartingAtZeroReactsAtOnce) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    Manager().levelType = LevelType::GardeningFlowers;
    Manager().timer = 0;
    Manager().StartTimer();
    // No Advance comes before this, so the pop-up is shown within StartTimer itself.
    EXPECT_TRUE(Shown(w, "PopUps/PopUpTimeUp"));
    EXPECT_EQ(AnimatorAt(w, "GardeningFlowers/AnimationHolder/Body/CharacterHolder/AnimationHolder").CurrentState(),
              "CharacterMadDeparting");
    EXPECT_FALSE(Manager().TimerRunning());
}

TEST(Countdown, RestartingOrPausingKeepsOneCountdownAndTheSecondsLeft) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    Manager().timer = 30;
    const double t0 = w.Now();
    Manager().StartTimer();  // 29 at once
    Manager().StartTimer();  // the first is stopped: 28 at once, and only one keeps ticking
    EXPECT_EQ(Manager().timer, 28);
    w.AdvanceUntil(t0 + 5.5);
    // Five ticks take 28 to 23; a second countdown would have left 18.
    EXPECT_EQ(Manager().timer, 23) << "two countdowns would have dropped twice as fast";

    PauseControls pause;  // the pause and continue controls
    pause.StopTimer();
    w.Advance(10);
    EXPECT_EQ(Manager().timer, 23) << "paused";
    pause.Continue();
    EXPECT_EQ(Manager().timer, 22) << "continuing drops one second at once";
    EXPECT_EQ(TimerShown(w), "0 : 22");
}

TEST(Countdown, LeavingTheLevelForAnotherScreenStopsIt) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    Manager().levelType = LevelType::GardeningFlowers;
    Manager().timer = 5;
    Manager().StartTimer();
    // The manager outlives the scene it came from: its timer is still read after this load.
    w.LoadDocument(kPlainScene, "Map");
    EXPECT_TRUE(w.Logged("Countdown stopped: scene Map holds no GardeningFlowers level"));
    w.Advance(10);
    EXPECT_EQ(Manager().timer, 4);
    EXPECT_EQ(w.CountLogged("Countdown stopped: scene Map holds no GardeningFlowers level"), 1);

    // Within the level's own scene (a restart reloads it) the countdown goes on.
    w.LoadDocument(kGardenScene);
    Manager().StartTimer();
    w.LoadDocument(kGardenScene);
    w.Advance(10);
    EXPECT_TRUE(Shown(w, "PopUps/PopUpTimeUp"));
}

TEST(Countdown, TimeUpInAScreenWithoutThePopUpIsLoggedNotACrash) {
    TestWorld w(0.01);
    w.LoadDocument(kGardenScene);
    Manager().levelType = LevelType::CleaningGarden;
    Manager().timer = 0;
    w.LoadDocument(kPlainScene, "Bare");
    // With the timer at 0 the time-up reaction runs inside this call, in a scene whose Canvas has
    // no PopUps.
    Manager().StartTimer();
    EXPECT_TRUE(w.Logged("GameManager: no Canvas/PopUps/PopUpTimeUp in scene Bare"));
}

}  // namespace
}  // namespace kg::test
