/*
 * Exercises the device services a game reaches through Application and Activity: network
 * reachability, work posted to the UI thread, platform and quit, and toasts. The tests use the
 * DeviceTest fixture, whose Start builds a world with services installed, and replace the outside
 * world with fakes such as a network probe or a toast presenter. Time moves only when a test runs
 * frames or advances the world.
 */
#include <gtest/gtest.h>

#include "DeviceTest.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Application.h"

namespace kg::test {
namespace {

TEST_F(DeviceTest, ReachabilityFollowsTheInterfacesUnlessForcedOff) {
    struct Case {
        bool forcedOff;
        bool interfaceUp;
        NetworkReachability expected;
    } cases[] = {
        {false, true, NetworkReachability::ReachableViaLocalAreaNetwork},
        {false, false, NetworkReachability::NotReachable},
        {true, true, NetworkReachability::NotReachable},
    };
    for (const auto& c : cases) {
        // This object stands alone, so the table is tested without starting a world.
        Reachability r(c.forcedOff);
        r.SetProbe([&] { return c.interfaceUp; });
        EXPECT_EQ(r.Current(), c.expected) << "forced off " << c.forcedOff << ", interface up " << c.interfaceUp;
    }
}

TEST_F(DeviceTest, OfflineOptionForcesReachabilityOffForTheGame) {
    Start({}, /*offline=*/true);
    // The probe reports a working interface, so only the offline option can explain the result.
    Device().Network().SetProbe([] { return true; });
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_TRUE(w->Logged("Offline: internet reachability off, remote configuration not fetched, no ads"));
}

TEST_F(DeviceTest, UiThreadWorkRunsOnALaterFrameThanTheOneThatPostedIt) {
    Start();
    std::vector<std::uint64_t> ranIn;
    Activity& activity = Device().CurrentActivity();
    activity.RunOnUiThread([&] {
        ranIn.push_back(w->engine().frameCount());
        // Posting from inside posted work must wait for another frame; running it in the same pass
        // could loop forever if work keeps posting itself.
        activity.RunOnUiThread([&] { ranIn.push_back(w->engine().frameCount()); });
    });
    // No frame has run since the post, so this is still the frame of posting. If it is 5, the
    // outer work runs in 6 and the inner in 7.
    const std::uint64_t posted = w->engine().frameCount();
    w->Frame();
    w->Frame();
    EXPECT_EQ(ranIn, (std::vector<std::uint64_t>{posted + 1, posted + 2}));
}

TEST_F(DeviceTest, PlatformComesFromTheSettingsAndQuitEndsTheRun) {
    ServiceSettings android;
    android.platform = RuntimePlatform::Android;
    Start(android);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    // Starting again replaces the world and its services, so the Android setting does not carry
    // over.
    Start();
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(w->engine().QuitRequested());
    Application::Quit();
    EXPECT_TRUE(w->engine().QuitRequested());
}

TEST_F(DeviceTest, ToastsGoToTheLogUntilTheWindowTakesThem) {
    Start();
    Device().CurrentActivity().ShowToast("Sorry,No Video Available", ToastLength::Short);
    EXPECT_TRUE(w->Logged("Toast: Sorry,No Video Available"));
    std::vector<std::string> shown;
    Device().CurrentActivity().SetToastPresenter(
        [&](const std::string& text, ToastLength, const ToastLook&) { shown.push_back(text); });
    Device().CurrentActivity().ShowToast("No, Network Available", ToastLength::Short);
    EXPECT_EQ(shown, std::vector<std::string>{"No, Network Available"});
    // Once a presenter is set it takes the toast in place of the log, not in addition to it.
    EXPECT_FALSE(w->Logged("Toast: No, Network Available"));
}

TEST_F(DeviceTest, AToastSaysItsLineOnceWhileItShows) {
    Start();
    const ToastLook look{"sprites/toast_no_video.png", "sounds/toasts/no_video.ogg"};
    // Counts how often the toast's sound was started, as the play log keeps one entry per start.
    auto said = [] {
        int n = 0;
        for (const auto& r : AudioSource::PlayLog()) n += r.clip == "sounds/toasts/no_video.ogg";
        return n;
    };
    for (int i = 0; i < 3; ++i) Device().CurrentActivity().ShowToast("Sorry,No Video Available", ToastLength::Short, look);
    EXPECT_EQ(w->CountLogged("Toast: Sorry,No Video Available"), 3) << "each ask still shows";
    EXPECT_EQ(said(), 1) << "not said over itself";
    w->Advance(1.5);
    Device().CurrentActivity().ShowToast("Sorry,No Video Available", ToastLength::Short, look);
    EXPECT_EQ(said(), 1) << "still on screen";
    // 2.5 seconds after the latest request and 4 after the first, the toast has left the screen
    // and its line may be spoken again.
    w->Advance(2.5);
    Device().CurrentActivity().ShowToast("Sorry,No Video Available", ToastLength::Short, look);
    EXPECT_EQ(said(), 2) << "gone, then asked again: said again";
}

}  // namespace
}  // namespace kg::test
