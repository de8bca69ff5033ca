// Full-screen ads of the primary network: showing, the close button rule, payout and skipping.
#include "AdsFixture.h"

namespace kg::test {
namespace {

class FullScreenAdTest : public AdsFixture {};

// Show and Close change the screen state at once, while their events wait for the next tick. The
// test checks both sides of that split, then checks that a shown ad cannot be shown again without
// a new load.
TEST_F(FullScreenAdTest, InterstitialIsUsedOnce) {
    Tag();
    auto interstitial = primary->CreateInterstitial("unit-i");
    Watch(*interstitial);
    interstitial->LoadAd({});
    At(1);
    ASSERT_TRUE(interstitial->IsLoaded());
    // Drops the loaded event so that the lists compared below start with opening.
    events.clear();

    interstitial->Show();
    EXPECT_TRUE(events.empty());  // Opening comes on the next Tick
    EXPECT_FALSE(interstitial->IsLoaded());
    AdOnScreen screen = primary->OnScreen();
    EXPECT_TRUE(screen.showing);
    EXPECT_EQ(screen.kind, FullScreenAdKind::Interstitial);
    EXPECT_EQ(screen.adUnitId, "unit-i");
    At(1.1);
    EXPECT_EQ(events, Events{"opening"});

    // The ad was shown at 1 and the default close button takes 5 s, so 6 is the first moment at
    // which Close is accepted.
    At(6);
    ASSERT_TRUE(primary->Close());
    EXPECT_FALSE(primary->OnScreen().showing);
    EXPECT_EQ(events, Events{"opening"});  // Closed comes on the next Tick
    At(6.1);
    EXPECT_EQ(events, (Events{"opening", "closed"}));

    // No LoadAd came in between, so this show is refused: the screen stays empty, no event is
    // added and the log names the reason.
    interstitial->Show();
    At(7);
    EXPECT_FALSE(primary->OnScreen().showing);
    EXPECT_EQ(events, (Events{"opening", "closed"}));
    EXPECT_TRUE(Logged("show interstitial unit-i ignored: not loaded"));
}

// The ad loads and is shown at 1, so a close time of 3 s ends it at 4. The tick at 3.9 must still
// find it on screen, and the tick at 4 both removes it and delivers closed without a call to
// Close.
TEST_F(FullScreenAdTest, AutoPlayClosesTheInterstitialAfterItsTime) {
    SimulatedAdSettings s;
    s.autoPlay = true;
    s.interstitialCloseAfterSeconds = 3;
    Make(s);
    Tag();
    auto interstitial = primary->CreateInterstitial("unit-i");
    Watch(*interstitial);
    interstitial->LoadAd({});
    At(1);
    interstitial->Show();
    At(3.9);
    EXPECT_TRUE(primary->OnScreen().showing);
    EXPECT_EQ(events, (Events{"loaded", "opening"}));
    At(4);
    EXPECT_FALSE(primary->OnScreen().showing);
    EXPECT_EQ(events, (Events{"loaded", "opening", "closed"}));
}

// With the default length of 30 s, a video shown at 1 ends at 31, and the tick at 30.9 must not
// pay out yet. The reward comes before completed in both modes. With autoPlay closed follows in
// the same tick; without it the finished video stays on screen until Close is called.
TEST_F(FullScreenAdTest, RewardedVideoWatchedToTheEndPaysOutThenNeedsANewLoad) {
    const std::string reward = "rewarded:coins:" + std::to_string(1.0);
    for (bool autoPlay : {false, true}) {
        SCOPED_TRACE(autoPlay ? "autoPlay" : "user closes");
        SimulatedAdSettings s;
        s.autoPlay = autoPlay;
        Make(s);
        events.clear();
        auto video = LoadedVideo(0);
        // Subscribing after LoadedVideo has ticked past the answer keeps the loaded event out of
        // the list.
        Watch(*video);
        video->Show();
        EXPECT_FALSE(video->IsLoaded());
        At(1.01);
        EXPECT_EQ(events, (Events{"opening", "started"}));
        At(30.9);
        EXPECT_EQ(events, (Events{"opening", "started"}));
        At(31);
        if (autoPlay) {
            EXPECT_EQ(events, (Events{"opening", "started", reward, "completed", "closed"}));
            EXPECT_FALSE(primary->OnScreen().showing);
        } else {
            EXPECT_EQ(events, (Events{"opening", "started", reward, "completed"}));
            EXPECT_TRUE(primary->OnScreen().showing);
            EXPECT_EQ(primary->OnScreen().secondsLeft, 0.0);
            ASSERT_TRUE(primary->Close());
            At(32);
            EXPECT_EQ(events, (Events{"opening", "started", reward, "completed", "closed"}));
        }

        events.clear();
        // The payout used up the load, so this show does nothing but log. It runs in both modes
        // once the video has left the screen, which leaves the missing load as the reason for the
        // refusal.
        video->Show();
        At(33);
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(primary->OnScreen().showing);
        EXPECT_TRUE(Logged("show rewarded unit-r ignored: not loaded"));

        // The clock stands at 33 in both modes, so with the 1 s delay the new load is answered at
        // 34 and the same video object can be shown again.
        video->LoadAd({}, "unit-r");
        At(34);
        video->Show();
        At(34.1);
        EXPECT_EQ(events, (Events{"loaded", "opening", "started"}));
    }
}

TEST_F(FullScreenAdTest, OneTickPastTheEndStillDeliversInOrder) {
    // A paused app or a coarse headless step can jump from the show straight past the end.
    SimulatedAdSettings s;
    s.autoPlay = true;
    Make(s);
    auto video = LoadedVideo(0);
    Watch(*video);
    video->Show();
    // The video was shown at 1 and would end at 31, so this single tick crosses the opening, the
    // payout and the automatic close. Each event must still arrive once and in the order of a
    // normal run.
    At(100);
    EXPECT_EQ(events, (Events{"opening", "started", "rewarded:coins:" + std::to_string(1.0), "completed", "closed"}));
}

// A video closed early gives closed without a reward or completed. In the first case the button
// appears at 1 + 2 = 3 and the tap at 4 works. In the second it appears at 1 + 5 = 6, so the tap
// at 4 is refused and leaves the ad running, and the tap at 6 closes it.
TEST_F(FullScreenAdTest, RewardedVideoClosedBeforeTheEndIsSkipped) {
    struct Case {
        const char* name;
        double closeButtonAfter;
        double firstTap;   // seconds into the video
        bool firstTapWorks;
        double secondTap;
    };
    const Case cases[] = {
        {"button at 2 s, closed at 3 s", 2.0, 3.0, true, 0},
        {"default button, tap at 3 s refused, closed at 5 s", 5.0, 3.0, false, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedAdSettings s;
        s.videoLengthSeconds = 30;
        s.closeButtonAfterSeconds = c.closeButtonAfter;
        Make(s);
        events.clear();
        auto video = LoadedVideo(0);
        Watch(*video);
        video->Show();  // at 1
        At(1 + c.firstTap);
        EXPECT_EQ(primary->Close(), c.firstTapWorks);
        if (!c.firstTapWorks) {
            EXPECT_TRUE(Logged("close button not available yet"));
            At(1 + c.secondTap);
            EXPECT_TRUE(primary->Close());
        }
        // Goes well past 31, where the video would have ended by itself, to show that no late
        // reward arrives after the skip.
        At(60);
        EXPECT_EQ(events, (Events{"opening", "started", "closed"}));
    }
}

// The button time is the smallest of the setting, 5 s and the length of the ad. With the setting
// at 60, a 30 s ad gives 5, while a 3 s ad gives 3 and a 0.5 s ad gives 0.5. Videos and
// interstitials follow the same rule.
TEST_F(FullScreenAdTest, CloseButtonAppearsAtFiveSecondsAtTheLatest) {
    struct Case {
        double length;
        double expectedButtonAt;
    };
    const Case cases[] = {{30, 5}, {5, 5}, {3, 3}, {0.5, 0.5}};
    for (const Case& c : cases) {
        for (bool interstitial : {false, true}) {
            SCOPED_TRACE(testing::Message() << "length " << c.length << (interstitial ? " interstitial" : " video"));
            SimulatedAdSettings s;
            s.videoLengthSeconds = c.length;
            s.interstitialCloseAfterSeconds = c.length;
            s.closeButtonAfterSeconds = 60;  // corrected down to the store rule
            Make(s);
            Tag();
            At(0);
            auto i = primary->CreateInterstitial("unit-i");
            auto v = primary->RewardedVideo();
            i->LoadAd({});
            v->LoadAd({}, "unit-r");
            At(1);
            if (interstitial) i->Show();
            else v->Show();
            // An engine's frame clock: 1/60 s steps that do not land exactly on the threshold.
            double t = 1.0;
            // Stops 0.02 s short of the threshold, a little more than one frame, so that
            // accumulated rounding cannot push a tick over it. The button must be missing on every
            // tick up to there.
            for (; t - 1.0 < c.expectedButtonAt - 0.02; t += 1.0 / 60.0) {
                server->Tick(t);
                ASSERT_FALSE(primary->OnScreen().closeAvailable) << "at " << t - 1.0;
            }
            // The clock still stands at the last tick of the loop, so the tap comes too early and
            // must leave the ad on screen.
            EXPECT_FALSE(primary->Close());
            EXPECT_TRUE(primary->OnScreen().showing);
            At(1.0 + c.expectedButtonAt);
            EXPECT_TRUE(primary->OnScreen().closeAvailable);
            EXPECT_EQ(primary->OnScreen().secondsUntilClose, 0.0);
            EXPECT_TRUE(primary->Close());
            EXPECT_FALSE(primary->OnScreen().showing);
        }
    }
}

TEST_F(FullScreenAdTest, ScreenStateCountsDownForTheFrontEnd) {
    auto video = LoadedVideo(0);
    video->Show();
    At(3);
    const AdOnScreen screen = primary->OnScreen();
    EXPECT_EQ(screen.kind, FullScreenAdKind::RewardedVideo);
    EXPECT_EQ(screen.adUnitId, "unit-r");
    // Shown at 1 and read at 3, the video has run for 2 s: 30 - 2 = 28 s are left, and the 5 s
    // button is 3 s away.
    EXPECT_DOUBLE_EQ(screen.secondsElapsed, 2.0);
    EXPECT_DOUBLE_EQ(screen.secondsLeft, 28.0);
    EXPECT_DOUBLE_EQ(screen.secondsUntilClose, 3.0);
    EXPECT_FALSE(screen.closeAvailable);
}

// The rule holds across both networks because they share one server. The second network is
// initialized at 1 and ready at 2, so its Failed result comes from the video on screen and not
// from a missing ad.
TEST_F(FullScreenAdTest, OnlyOneFullScreenAdAtATime) {
    auto video = LoadedVideo(0);
    auto interstitial = primary->CreateInterstitial("unit-i");
    Watch(*interstitial);
    interstitial->LoadAd({});
    secondary->Initialize("game", true);
    At(2);
    video->Show();

    interstitial->Show();
    std::vector<ShowResult> results;
    secondary->Show("", [&](ShowResult r) { results.push_back(r); });
    At(3);
    EXPECT_EQ(primary->OnScreen().kind, FullScreenAdKind::RewardedVideo);
    EXPECT_TRUE(interstitial->IsLoaded());  // the refused show did not use the ad
    EXPECT_EQ(events, Events{"loaded"});
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_TRUE(Logged("another ad is on screen"));
}

// Close may be called at any time: with an empty screen it returns false and writes a log line.
TEST_F(FullScreenAdTest, CloseWithNothingOnScreenIsIgnored) {
    EXPECT_FALSE(primary->Close());
    EXPECT_TRUE(Logged("no ad on screen"));
}

}  // namespace
}  // namespace kg::test
