/*
 * Follows the unlock of a locked entry on the fixture's selection screen: tapping the overlay
 * opens a pop-up, its button plays a video, and the payout stores the unlock, closes the pop-up
 * and removes the overlay. Two shared references link these steps: the recorded overlay, and the
 * receiver in WatchVideo that gets the payout. The unlock is stored under the overlay's object
 * name, so it outlives the scene and holds for a same-named overlay elsewhere. Other tests cover
 * the ways no payout happens, and the toasts shown for them. The internet is switched off through
 * the fixture's `online` flag.
 */
#include <gtest/gtest.h>

#include "platform/tween/Tween.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "AdsTest.h"
#include "UnlockFixtureController.h"
#include "ads/PrimaryAdManager.h"
#include "ads/WatchVideoButton.h"
#include "ads/ToastMessage.h"
#include "ads/WatchAdsPopHandle.h"
#include "ads/WatchVideo.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/ToastDisplay.h"
#include "platform/render/Button.h"
#include "platform/render/Tk2dButton.h"

namespace kg::test {
namespace {

const char* kEntry = "Canvas/MiniGameEntry";
const char* kOverlay = "Canvas/MiniGameEntry/LockFruitSlice";
const char* kPopUp = "Canvas/WatchAdsPop";
const char* kWatch = "Canvas/WatchAdsPop/Watch";

class UnlockFlowTest : public AdsTest {
protected:
    // The entry carries two kinds of button, and it counts as playable when both are enabled.
    bool EntryButtonsOn() { return Get<Button>(kEntry)->enabled() && Get<Tk2dButton>(kEntry)->enabled(); }
    bool PopUpOpen() { return w->FindAny(kPopUp)->activeSelf(); }
    // The child taps the locked entry's overlay, then "watch".
    void TapOverlayThenWatch() {
        Get<Button>(kOverlay)->Click();
        // A failed ASSERT here leaves this helper but not the calling test, which goes on with its
        // own checks.
        ASSERT_TRUE(PopUpOpen());
        Get<Button>(kWatch)->Click();
    }
};

TEST_F(UnlockFlowTest, StoredValueDecidesTheLockOfTheOverlay) {
    struct Case {
        std::optional<int> stored;
        bool overlayUnlocked;  // overlay gone, entry's buttons on
    } cases[] = {
        {std::nullopt, false},
        {0, false},
        {1, true},
        {2, true},  // not 0 unlocks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        Start();
        if (c.stored) {
            // Written between building the world and loading the scene, because the overlay
            // decides on its lock from the stored value as the scene comes up.
            w->prefs().SetInt("LockFruitSlice", *c.stored);
        }
        LoadSelection();
        w->Frame();
        EXPECT_EQ(!w->FindAny(kOverlay), c.overlayUnlocked);
        EXPECT_EQ(EntryButtonsOn(), c.overlayUnlocked) << "both kinds of button follow the overlay";
        if (c.overlayUnlocked) {
            EXPECT_TRUE(w->Logged("Rewarded Ad Showed Give RewardWatchVedioBtnName::" + std::to_string(*c.stored)));
            // Any unlocked value ends up as 1: a stored 2 is logged as 2 and then rewritten.
            EXPECT_EQ(w->prefs().GetInt("LockFruitSlice"), 1);
        }
    }
}

TEST_F(UnlockFlowTest, APaidOutVideoOnEitherNetworkUnlocksTheRecordedOverlayAndClosesThePopUp) {
    struct Case {
        const char* name;
        bool adsOn;  // the primary network has a video only with ads on
        const char* show;
        bool closeAtEnd;  // the secondary network pays out when its video is closed
    } cases[] = {
        {"primary", true, "show rewarded unit-rewarded", false},
        {"secondary", false, "show secondary rewardedVideo", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // Set before the scene loads. With ads on, the primary network has a video ready after 0.6
        // s. With ads off it has none, and the same tap falls through to the secondary network.
        PrimaryAdManager::EnableAds = c.adsOn;
        LoadSelection();
        w->Advance(0.6);
        EXPECT_FALSE(EntryButtonsOn());
        TapOverlayThenWatch();
        EXPECT_EQ(Calls(c.show), 1u);
        // The watch button's own object is recorded as the receiver, so the payout returns to the
        // button that was tapped.
        EXPECT_TRUE(WatchVideo::callBackObject.get().Is(w->FindAny(kWatch).get()));
        // Runs past the 3 s video. The primary network pays out at this point, the secondary one
        // only once its finished video is closed.
        w->Advance(3.1);
        if (c.closeAtEnd) {
            ASSERT_TRUE(Server().Close());
        }
        // Long enough for the payout to be handled, and short enough that the lock is still flying
        // when it is checked below.
        w->Advance(0.05);
        EXPECT_EQ(w->prefs().GetInt("LockFruitSlice"), 1);
        EXPECT_TRUE(EntryButtonsOn()) << "playable at once";
        EXPECT_FALSE(PopUpOpen());
        // The unlock moment: the lock stays a moment to fly away, then it is gone.
        EXPECT_TRUE(w->FindAny(kOverlay));
        EXPECT_GT(Tween::Count(*w->FindAny(kOverlay)), 0) << "flying";
        w->Advance(0.8);
        EXPECT_FALSE(w->FindAny(kOverlay));
    }
}

TEST_F(UnlockFlowTest, SkippedOrFailedSecondaryVideoKeepsThePopUpAndTheLock) {
    Start();
    LoadSelection();
    w->Advance(0.6);
    TapOverlayThenWatch();
    // Between the close button at 1 s and the end of the video at 3 s, so closing counts as a
    // skip.
    w->Advance(1.1);             // the close button is up, the video not over
    ASSERT_TRUE(Server().Close());  // the child closes it early
    w->Advance(0.05);
    EXPECT_TRUE(w->Logged("Ad Skipped"));
    EXPECT_TRUE(PopUpOpen());
    EXPECT_TRUE(w->FindAny(kOverlay));
    // Asks for the key itself, since a skipped video must not store any value, not even 0.
    EXPECT_FALSE(w->prefs().HasKey("LockFruitSlice"));

    // Hands the failed result straight to the callback, without playing another video.
    WatchVideo::AdCallbackhanler(ShowResult::Failed);
    EXPECT_TRUE(w->Logged("Ad failed"));
    EXPECT_TRUE(PopUpOpen());
}

TEST_F(UnlockFlowTest, WithoutInternetTheButtonsToastAndLeaveTheReceiverAlone) {
    Start();
    LoadSelection();
    w->Advance(0.6);
    online = false;
    auto earlier = w->Find("Controller");
    // Some other live object serves as the receiver, so that a tap which replaced it despite the
    // missing network would be noticed.
    WatchVideo::callBackObject = earlier;
    TapOverlayThenWatch();
    w->Frame();
    EXPECT_EQ(Toasts("No, Network Available"), 1);
    EXPECT_TRUE(WatchVideo::callBackObject == earlier);
    // The prefix covers the show calls of both networks.
    EXPECT_EQ(Calls("show"), 0u);
}

TEST_F(UnlockFlowTest, NoVideoAnywhereToastsAndAsksThePrimaryForTheNextOne) {
    ServiceSettings settings = FastAds();
    // With ads off and the secondary network not ready, neither network can offer a video.
    settings.simulatedAds.secondaryReady = false;
    Start(settings);
    LoadSelection();
    w->Advance(0.6);
    TapOverlayThenWatch();
    w->Frame();
    EXPECT_EQ(Toasts("Sorry,No Video Available"), 1);
    // Nothing turns ads on in this test, so the one load is the request made by the tap that found
    // no video, not one from start-up.
    EXPECT_EQ(Calls("load rewarded unit-rewarded"), 1u);
    EXPECT_TRUE(PopUpOpen());
}

TEST_F(UnlockFlowTest, ToastsShowOnAndroidAndTheDesktopOnALaterFrameOfTheUiThread) {
    struct Case {
        RuntimePlatform platform;
        int shown;
    } cases[] = {{RuntimePlatform::Android, 1}, {RuntimePlatform::LinuxPlayer, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform == RuntimePlatform::Android ? "android" : "linux");
        ServiceSettings settings = FastAds();
        settings.platform = c.platform;
        settings.simulatedAds.secondaryReady = false;
        Start(settings);
        LoadSelection();
        w->Advance(0.6);
        online = false;
        // Three toasts are asked for within one frame: the button reports no network, the player
        // reports no internet, and the player, online again, finds no video.
        Get<WatchVideoButton>(kWatch)->WatchRewardedVideo();
        // Calling the player directly passes by the button's own network check and reaches the
        // player's.
        WatchVideo::instance->CallRewardedAd();  // reachability lost between the two checks
        online = true;
        WatchVideo::instance->CallRewardedAd();  // no video anywhere
        EXPECT_EQ(w->CountLogged("Running on UI thread"), 0) << "not in the frame that asked";
        w->Frame();
        // All three requests run on the next frame, but they share one text. Each therefore shows
        // the no-video message, giving 3 of it and none of the two earlier ones.
        EXPECT_EQ(w->CountLogged("Running on UI thread"), 3 * c.shown);
        EXPECT_EQ(Toasts("Sorry,No Video Available"), 3 * c.shown)
            << "the UI thread reads the text when it runs: the last one asked for";
        EXPECT_EQ(Toasts("No, Network Available") + Toasts("Sorry,No Internet Connection"), 0);
    }
}

// A child who cannot read still understands: each problem toast shows its picture and says its
// line as it appears. A parent reads plain words on screen, the same the voice says; the
// message as the game asks for it stays the log line.
TEST_F(UnlockFlowTest, EachToastShowsItsPictureAndSaysItsLine) {
    struct Case {
        const char* text;
        bool online;
        bool fromButton;  // the watch button, else the player itself
        const char* picture;
        const char* sound;
        const char* shown;
    } cases[] = {
        {"No, Network Available", false, true, "sprites/toast_no_network.png", "sounds/toasts/no_network.ogg",
         "No internet right now"},
        {"Sorry,No Internet Connection", false, false, "sprites/toast_no_network.png", "sounds/toasts/no_network.ogg",
         "No internet right now"},
        {"Sorry,No Video Available", true, false, "sprites/toast_no_video.png", "sounds/toasts/no_video.ogg",
         "No video now. Try later!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ServiceSettings settings = FastAds();
        settings.simulatedAds.secondaryReady = false;
        Start(settings);
        LoadSelection();
        w->Advance(0.6);
        // Changed after the scene has loaded, so each case differs just in the network state at
        // the moment of asking.
        online = c.online;
        if (c.fromButton) Get<WatchVideoButton>(kWatch)->WatchRewardedVideo();
        else WatchVideo::instance->CallRewardedAd();
        w->Frame();
        // The log keeps the message as the game asked for it, while the toast on display carries
        // the plain words checked below.
        ASSERT_EQ(Toasts(c.text), 1);
        const auto toast = ToastDisplay::Current();
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->text, c.shown) << "the words on screen";
        EXPECT_EQ(toast->picture, c.picture);
        EXPECT_EQ(toast->sound, c.sound);
        ASSERT_FALSE(AudioSource::PlayLog().empty());
        // The newest entry of the play log must be the toast's line, so the sound has started by
        // the frame that shows the toast.
        EXPECT_EQ(AudioSource::PlayLog().back().clip, c.sound) << "said as it appears";
        const std::filesystem::path assets = std::filesystem::path(KG_SOURCE_DIR) / "assets";
        EXPECT_TRUE(std::filesystem::exists(assets / c.picture) && std::filesystem::exists(assets / c.sound))
            << "the game ships them";
    }
    Start();
    LoadSelection();
    w->Advance(0.6);
    // Counted after the scene has loaded, so sounds from loading do not matter. The unlock toast
    // has words but no picture and must add no sound.
    const size_t played = AudioSource::PlayLog().size();
    ToastMessage::Show("Rewarded Ad Showed Give Reward");
    w->Frame();
    ASSERT_EQ(Toasts("Rewarded Ad Showed Give Reward"), 1);
    ASSERT_TRUE(ToastDisplay::Current());
    EXPECT_EQ(ToastDisplay::Current()->text, "Unlocked!");
    EXPECT_TRUE(ToastDisplay::Current()->picture.empty());
    EXPECT_EQ(AudioSource::PlayLog().size(), played);
}

TEST_F(UnlockFlowTest, PayoutWithoutALiveReceiverGrantsNothing) {
    Start();
    LoadSelection();
    w->Advance(0.6);
    for (bool destroyedReceiver : {false, true}) {
        SCOPED_TRACE(destroyedReceiver ? "receiver destroyed" : "no receiver");
        // Both passes use the same world, so without this the second could match lines logged by
        // the first.
        w->ClearLog();
        WatchVideo::callBackObject.get().Reset();
        if (destroyedReceiver) {
            Get<Button>(kOverlay)->Click();  // the pop-up's watch button is the receiver
            WatchVideo::callBackObject = w->FindAny(kWatch);
            // The recorded reference still points to the button when it is destroyed. The frame
            // that follows lets the destruction take effect before the payout arrives.
            w->engine().Destroy(WatchVideo::callBackObject.get().get());
            w->Frame();
        }
        WatchVideo::AdCallbackhanler(ShowResult::Finished);
        EXPECT_TRUE(w->Logged("Ad Finished. Rewarding player..."));
        EXPECT_TRUE(w->Logged("Ad Finished, but no receiver is registered: nothing granted"));
        EXPECT_FALSE(w->prefs().HasKey("LockFruitSlice"));
    }
}

TEST_F(UnlockFlowTest, OverlaysOfOtherScenesShareTheKeyButOnlyAnUnlockSceneUnlocks) {
    Start();
    w->Load("Elsewhere");
    // A payout in a scene without a controller of the protocol unlocks nothing, even with a
    // live overlay recorded.
    UnlockFixtureController::_refAdsPopObj = w->Find("LockFruitSlice");
    // Delivers the payout to the button directly, without a video.
    Get<WatchVideoButton>("Watch")->VideoWatches();
    w->Frame();
    EXPECT_TRUE(w->Find("LockFruitSlice"));
    EXPECT_FALSE(w->prefs().HasKey("LockFruitSlice"));

    LoadSelection();
    // Unlocks in the selection scene and stores the key. The overlay of the other scene has the
    // same object name, so it finds that value on loading and goes away.
    Get<WatchAdsPopHandle>(kOverlay)->OnCompleteVideoWatches();
    w->Load("Elsewhere");
    w->Frame();
    EXPECT_FALSE(w->FindAny("LockFruitSlice")) << "the same name is the same unlock";
}

// Which unlock a watch button opens is in the scene file, not in the scene's name: the same
// screen under another name still unlocks, and an unlock the table does not hold is refused.
TEST_F(UnlockFlowTest, TheWatchButtonOpensTheUnlockItsFileNamesUnderAnySceneName) {
    Start();
    std::ifstream in(FixtureRoot() / "scenes/Selection.json");
    // The extra parentheses around the first iterator matter: without them the line would declare
    // a function instead of a string.
    const std::string selection((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(selection.empty());
    w->LoadDocument(selection, "Renamed");
    w->Frame();
    // The overlay is recorded and the pop-up opened by hand, doing the part of the tap on the
    // overlay, so the payout has something to unlock and to close.
    UnlockFixtureController::_refAdsPopObj = w->FindAny(kOverlay);
    w->FindAny(kPopUp)->SetActive(true);
    Get<WatchVideoButton>(kWatch)->VideoWatches();
    w->Frame();
    EXPECT_EQ(w->prefs().GetInt("LockFruitSlice"), 1);
    EXPECT_FALSE(PopUpOpen()) << "the controller the file names closed its pop-up";

    std::string bad = selection;
    // The replaced text is exactly 21 characters long. If the fixture did not contain it, find
    // would return npos and replace would throw, so the test cannot go on with an unchanged file.
    bad.replace(bad.find(R"("unlock": "Selection")"), 21, R"("unlock": "Nowhere")");
    // The error gives the file name made from the scene name, then the object's path, the
    // component type, the field and the value refused.
    EXPECT_EQ(w->TryLoadDocument(bad, "Bad"),
              "Bad.json: object 'Canvas/WatchAdsPop/Watch': ConsumeAbleAds: unlock: no unlock named 'Nowhere'");
}

}  // namespace
}  // namespace kg::test
