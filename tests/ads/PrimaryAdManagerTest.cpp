/*
 * Calls the primary ad manager through its static functions and checks what reaches the simulated
 * ad server, what is on screen and what the event handlers log. A test builds a world, loads a
 * scene that holds the manager and then moves the simulated clock, so a load is answered after 0.5
 * s and a video ends after 3 s. The ads switch has to be set before the scene loads, because the
 * manager sends its first requests during that load. The last test swaps the scene under a running
 * manager and follows a reward to its receiver.
 */
#include <gtest/gtest.h>

#include "AdsTest.h"
#include "ads/PrimaryAdManager.h"
#include "ads/WatchVideo.h"
#include "platform/ads/SimulatedPrimaryNetwork.h"

namespace kg::test {
namespace {

using CallList = std::vector<std::string>;

// The identifiers first, then the manager, as the boot and splash scenes have them.
const char* kIdsAndManager = R"({"objects": [
  {"name": "AdsIds", "components": [{"type": "AdsIds", "admobBanner": "unit-banner", "admobInterstial": "unit-interstitial",
                                     "admobRewarded": "unit-rewarded", "adsPosition": "top", "videoNetworkId": "game-1"}]},
  {"name": "Ads", "components": [{"type": "AdmobIntilization"}]}]})";

class PrimaryAdManagerTest : public AdsTest {
protected:
    // The order matters: the switch is set on the new world, and the manager acts on it while the
    // document loads. By the time this returns with ads on, the first requests are already in the
    // server's call list.
    void StartWithAds(bool enabled, ServiceSettings settings = FastAds()) {
        Start(std::move(settings));
        PrimaryAdManager::EnableAds = enabled;
        w->LoadDocument(kIdsAndManager);
    }
};

TEST_F(PrimaryAdManagerTest, AdsOffLogsAndNeverTouchesTheNetworkWhateverIsAsked) {
    Start();
    // Nothing sets EnableAds here, so the test also relies on a new world starting with ads off.
    // The document has no identifiers' object, which shows that the manager comes up without one
    // in that state.
    w->LoadDocument(R"({"objects": [{"name": "Ads", "components": [{"type": "AdmobIntilization"}]}]})");
    EXPECT_TRUE(w->Logged("Ads Not Active"));
    EXPECT_TRUE(PrimaryAdManager::_instance);
    // The SDK objects were never made: queries answer "not loaded", shows and banner calls do nothing.
    EXPECT_FALSE(PrimaryAdManager::HasRewardedAvailable());
    EXPECT_FALSE(PrimaryAdManager::CheckAdmob());
    EXPECT_FALSE(PrimaryAdManager::HasInterstitialAvailable());
    PrimaryAdManager::ShowRewardedAds();
    PrimaryAdManager::ShowInterstitialAd();
    PrimaryAdManager::ShowAdmobAd();
    PrimaryAdManager::ShowBanner();
    PrimaryAdManager::HideBanner();
    PrimaryAdManager::DestroyBanner();
    // Two seconds is well past the 0.5 s load time, so a request sent with a delay would be in the
    // call list by now.
    w->Advance(2);
    EXPECT_EQ(Server().Calls(), CallList{});
    EXPECT_FALSE(PrimaryAdManager::bannerView);
}

TEST_F(PrimaryAdManagerTest, StartsTheNetworksForChildrenThenRequestsVideoInterstitialAndBanner) {
    StartWithAds(true);
    // The whole list is compared, so order and the absence of further calls both count. The child
    // setting and the G rating have to be configured before the first load, since the three load
    // lines carry them as child=1 rating=G. The unit names come from the identifiers' object in
    // the document.
    EXPECT_EQ(Server().Calls(), (CallList{
                                    "initialize primary",
                                    "configure child=1 rating=",
                                    "configure child=1 rating=G",
                                    "initialize secondary game-1 test=0",
                                    "load rewarded unit-rewarded child=1 rating=G",
                                    "create interstitial unit-interstitial",
                                    "load interstitial unit-interstitial child=1 rating=G",
                                    "create banner unit-banner smart top",
                                    "load banner unit-banner child=1 rating=G",
                                    "show banner unit-banner",
                                }));
    EXPECT_FALSE(w->Logged("Ads Not Active"));
    EXPECT_TRUE(w->FindAny("AdsIds")) << "the identifiers' object survives scene loads";
    w->LoadDocument(R"({"objects": []})");
    EXPECT_TRUE(w->FindAny("AdsIds"));

    // This passes the 0.5 s load time, so the video, the interstitial and the banner requested at
    // start have been answered.
    w->Advance(0.6);
    EXPECT_EQ(w->CountLogged("HandleRewardBasedVideoLoaded event received"), 1);
    EXPECT_EQ(w->CountLogged("HandleAdLoaded event received"), 2);  // interstitial and banner
    auto banners = w->engine().Platform().SimulatedPrimary().Banners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_TRUE(banners[0]->IsDrawn()) << "the banner shows itself once loaded";
}

TEST_F(PrimaryAdManagerTest, CheckAdmobOnALoadingInterstitialStartsAnotherEachTime) {
    StartWithAds(true);
    // Holding the pointer keeps the first interstitial alive. Were it freed, the next one could
    // get the same address and the comparison below would mean nothing.
    std::shared_ptr<InterstitialAd> first = PrimaryAdManager::interstitial;
    EXPECT_FALSE(PrimaryAdManager::CheckAdmob());
    std::shared_ptr<InterstitialAd> second = PrimaryAdManager::interstitial;
    EXPECT_FALSE(PrimaryAdManager::CheckAdmob());
    EXPECT_NE(first, second);
    EXPECT_NE(second, PrimaryAdManager::interstitial);
    // One load from the start plus one from each of the two checks makes 3. The check after
    // loading returns true and leaves the count there.
    EXPECT_EQ(Calls("load interstitial"), 3u);

    w->Advance(0.6);
    EXPECT_TRUE(PrimaryAdManager::CheckAdmob());
    EXPECT_EQ(Calls("create interstitial"), 3u) << "a loaded interstitial is not replaced";
}

// Either way the interstitial shown reports its opening and closing, also when the next one's
// request has taken its place at once.
TEST_F(PrimaryAdManagerTest, OnlyShowAdmobAdLoadsTheNextInterstitialRightAfterShowing) {
    struct Case {
        const char* name;
        void (*show)();
        std::size_t newLoads;
    } cases[] = {{"ShowAbMobAd", &PrimaryAdManager::ShowAdmobAd, 1},
                 {"ShowInterstialAd", &PrimaryAdManager::ShowInterstitialAd, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithAds(true);
        w->Advance(0.6);
        // Taken after the start-up load, so the difference below counts just the loads that
        // showing causes: 1 for ShowAdmobAd, 0 for ShowInterstitialAd.
        const std::size_t loads = Calls("load interstitial");
        c.show();
        EXPECT_EQ(Calls("show interstitial"), 1u);
        EXPECT_TRUE(Server().OnScreen().showing);
        EXPECT_EQ(Calls("load interstitial") - loads, c.newLoads);
        w->Advance(0.1);
        EXPECT_EQ(w->CountLogged("HandleAdOpened event received"), 1);
        EXPECT_FALSE(w->Logged("HandleAdClosed event received"));
        // Waits past the server's own closing time. An interstitial that is still up after that is
        // closed by hand, so both ways lead to exactly one closing event.
        w->Advance(Server().Settings().interstitialCloseAfterSeconds + 0.5);
        if (Server().OnScreen().showing) Server().Close();  // the card waits for its close mark
        w->Advance(0.1);
        EXPECT_FALSE(Server().OnScreen().showing);
        EXPECT_EQ(w->CountLogged("HandleAdClosed event received"), 1);
    }
}

TEST_F(PrimaryAdManagerTest, RewardedVideoHandlersAreSubscribedOnceHoweverOftenItIsRequested) {
    StartWithAds(true);
    PrimaryAdManager::RequestRewardBasedVideo();
    PrimaryAdManager::RequestRewardBasedVideo();
    auto& video = *PrimaryAdManager::rewardBasedVideo;
    // Requesting adds a load but must not add handlers. With a new subscription at every request,
    // the three loads would each reach three handlers and log 9 lines instead of the 3 expected
    // below.
    for (std::size_t n : {video.OnAdLoaded.Count(), video.OnAdFailedToLoad.Count(), video.OnAdOpening.Count(),
                          video.OnAdStarted.Count(), video.OnAdClosed.Count(), video.OnAdCompleted.Count(),
                          video.OnAdRewarded.Count(), video.OnAdLeavingApplication.Count()})
        EXPECT_EQ(n, 1u);
    w->Advance(0.6);
    EXPECT_EQ(Calls("load rewarded"), 3u);
    EXPECT_EQ(w->CountLogged("HandleRewardBasedVideoLoaded event received"), 3);
}

TEST_F(PrimaryAdManagerTest, RewardWithoutReceiverLogsAndAsksForTheNextVideoUpToThreeTimes) {
    ServiceSettings settings = FastAds();
    settings.simulatedAds.rewardType = "stars";
    // The fraction shows that the amount reaches the log line as 2.5, without being cut to a whole
    // number.
    settings.simulatedAds.rewardAmount = 2.5;
    StartWithAds(true, settings);
    w->Advance(0.6);
    ASSERT_TRUE(PrimaryAdManager::HasRewardedAvailable());
    PrimaryAdManager::ShowRewardedAds();
    w->Advance(3.1);  // the video runs to its end
    EXPECT_TRUE(w->Logged("HandleRewardBasedVideoRewarded event received for 2.5 stars"));
    EXPECT_TRUE(w->Logged("HandleRewardBasedVideoComplete event received"));
    // Searching backwards from position 0 matches at the start of a line only. No such line may
    // appear, since no receiver was recorded for the reward.
    for (const auto& line : w->Log()) EXPECT_EQ(line.rfind("SendMessage", 0), std::string::npos) << line;
    EXPECT_EQ(Calls("load rewarded"), 3u);  // first load, rewarded, completed
    // The video stays on screen after its end until it is closed. Closing brings the fourth load:
    // 1 at start, 1 for the reward, 1 for completion and 1 here.
    ASSERT_TRUE(Server().Close());
    w->Advance(0.1);
    EXPECT_TRUE(w->Logged("HandleRewardBasedVideoClosed event received"));
    EXPECT_EQ(Calls("load rewarded"), 4u);
}

TEST_F(PrimaryAdManagerTest, FailedLoadsAreLoggedWithTheMessageAndNotRetried) {
    ServiceSettings settings = FastAds();
    // A fill rate of 0 makes every load fail with the message set below.
    settings.simulatedAds.fillRate = 0;
    settings.simulatedAds.failureMessage = "No fill";
    StartWithAds(true, settings);
    w->Advance(5);
    EXPECT_TRUE(w->Logged("HandleRewardBasedVideoFailedToLoad event received with message: No fill"));
    // The interstitial and the banner log the same line on failure, hence 2. The rewarded video
    // has a line of its own.
    EXPECT_EQ(w->CountLogged("HandleFailedToReceiveAd event received with message: No fill"), 2);
    // The prefix with its trailing space covers the three kinds of ad. Five seconds leave time for
    // a retry, which would push the count above the 3 loads of the start.
    EXPECT_EQ(Calls("load "), 3u);
}

TEST_F(PrimaryAdManagerTest, KeepsServingAfterTheSceneThatCreatedTheManagerIsGone) {
    StartWithAds(true);
    // A scene of the unlock protocol: an overlay, and the watch button of its pop-up.
    w->LoadDocument(R"({"objects": [
      {"name": "Controller", "components": [{"type": "UnlockFixtureController", "WatchAdsPop": "Pop", "AdsObj": "Lock"}]},
      {"name": "Lock", "components": [{"type": "WatchAdsPopHandle"}]},
      {"name": "Pop", "active": false, "children": [{"name": "Receiver", "components": [{"type": "ConsumeAbleAds", "unlock": "Selection"}]}]}]})",
                    "Selection");
    EXPECT_FALSE(PrimaryAdManager::_instance) << "the manager went with its scene";
    w->Advance(0.6);
    ASSERT_TRUE(PrimaryAdManager::HasRewardedAvailable());
    // The pop-up is opened and the receiver recorded before the video is shown, because the payout
    // looks for both when it arrives.
    w->Find("Controller")->SendMessage("WatchAdsPopOpen");
    WatchVideo::callBackObject = w->FindAny("Pop/Receiver");
    PrimaryAdManager::ShowRewardedAds();
    w->Advance(3.1);
    // The unlock is stored under the name of the overlay object, here Lock.
    EXPECT_EQ(w->prefs().GetInt("Lock"), 1) << "the reward reached the receiver";
}

}  // namespace
}  // namespace kg::test
