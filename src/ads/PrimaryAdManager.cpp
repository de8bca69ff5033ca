/*
 * Drives three ad formats on the engine's primary ad network through class-level pointers. Awake
 * requests the rewarded video, the interstitial and the banner only if the ads switch is already
 * on, so the switch has to be set before this component wakes. The requests fill the pointers, and
 * the queries and shows test them for null first. An interstitial request makes a new ad object,
 * while the rewarded video is one object loaded again and again. A payout travels from the
 * network's event to the receiver that WatchVideo stored.
 */
#include "ads/PrimaryAdManager.h"

#include <charconv>

#include "ads/AdsIds.h"
#include "ads/WatchVideo.h"
#include "platform/ads/PrimaryAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace kg {


namespace {

PrimaryAdNetwork& Network() { return Engine::Current().PrimaryAds(); }

// Shortest decimal text of the amount: 1 is "1", 2.5 is "2.5".
std::string Decimal(double value) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so 32 bytes are enough. to_chars takes the exponent form only where it is shorter: 10000
    // stays "10000", 100000 becomes "1e+05". It writes no terminating null, hence the string built
    // from buf to end.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

}  // namespace

void PrimaryAdManager::Awake() {
    if (EnableAds) {
        RequestRewardBasedVideo();
        RequestInterstitial();
        RequestBanner();
    } else {
        Log::Write("Ads Not Active");
    }
    _instance = SelfRef<PrimaryAdManager>();
}

void PrimaryAdManager::RequestBanner() {
    bannerView = Network().CreateBanner(AdsIds::admobBan.get().value_or(""), AdSize::SmartBanner,
                                        AdsIds::_adsposition.get().value_or(AdPosition::Bottom));
    // Subscribed before LoadAd, so an event raised during the load finds its handler. The handlers
    // are static and need no live manager.
    bannerView->OnAdLoaded.Add(&HandleOnAdLoaded);
    bannerView->OnAdFailedToLoad.Add(&HandleOnAdFailedToLoad);
    bannerView->OnAdOpening.Add(&HandleOnAdOpened);
    bannerView->OnAdClosed.Add(&HandleOnAdClosed);
    bannerView->OnAdLeavingApplication.Add(&HandleOnAdLeavingApplication);
    bannerView->LoadAd(AdRequest{});
    bannerView->Show();
}

void PrimaryAdManager::ShowBanner() {
    if (bannerView) bannerView->Show();
}

void PrimaryAdManager::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void PrimaryAdManager::DestroyBanner() {
    if (bannerView) bannerView->Destroy();
}

void PrimaryAdManager::RequestInterstitial() {
    // A new object for each request, so adding the handlers each time does not double them. The
    // assignment drops this class's hold on the previous ad unless shownInterstitial shares it.
    interstitial = Network().CreateInterstitial(AdsIds::admobInter.get().value_or(""));
    interstitial->OnAdLoaded.Add(&HandleOnAdLoadedIntersital);
    interstitial->OnAdFailedToLoad.Add(&HandleOnAdFailedToLoadIntersital);
    interstitial->OnAdOpening.Add(&HandleOnAdOpenedIntersital);
    interstitial->OnAdClosed.Add(&HandleOnAdClosedIntersital);
    interstitial->OnAdLeavingApplication.Add(&HandleOnAdLeavingApplicationIntersital);
    interstitial->LoadAd(AdRequest{});
}

bool PrimaryAdManager::CheckAdmob() {
    if (!interstitial) return false;  // ads were never started
    if (interstitial->IsLoaded()) return true;
    RequestInterstitial();
    return false;
}

void PrimaryAdManager::ShowAdmobAd() {
    if (!interstitial) return;
    // Must come before RequestInterstitial, which overwrites `interstitial`; the hold on the ad
    // shown earlier ends here. Whether the ad is loaded is not asked: CheckAdmob answers that.
    shownInterstitial = interstitial.get();
    interstitial->Show();
    RequestInterstitial();
}

bool PrimaryAdManager::HasInterstitialAvailable() {
    if (!interstitial) return false;
    if (!interstitial->IsLoaded()) RequestInterstitial();
    // Reads the pointer again because RequestInterstitial may just have replaced the object: after
    // a request this is the new ad's answer, whereas CheckAdmob returns false without asking it.
    return interstitial->IsLoaded();
}

void PrimaryAdManager::ShowInterstitialAd() {
    if (!interstitial) return;
    shownInterstitial = interstitial.get();
    interstitial->Show();
}

void PrimaryAdManager::RequestRewardBasedVideo() {
    // One object serves all requests, so its handlers are added once. Added on each request they
    // would pile up, and after two requests one payout would send "VideoWatches" twice.
    // WatchVideo::CallRewardedAd may make the first request when Awake skipped it.
    if (!rewardBasedVideo) {
        rewardBasedVideo = Network().RewardedVideo();
        rewardBasedVideo->OnAdLoaded.Add(&HandleRewardBasedVideoLoaded);
        rewardBasedVideo->OnAdFailedToLoad.Add(&HandleRewardBasedVideoFailedToLoad);
        rewardBasedVideo->OnAdOpening.Add(&HandleRewardBasedVideoOpened);
        rewardBasedVideo->OnAdStarted.Add(&HandleRewardBasedVideoStarted);
        rewardBasedVideo->OnAdClosed.Add(&HandleRewardBasedVideoClosed);
        rewardBasedVideo->OnAdCompleted.Add(&HandleRewardBasedVideoComplete);
        rewardBasedVideo->OnAdRewarded.Add(&HandleRewardBasedVideoRewarded);
        rewardBasedVideo->OnAdLeavingApplication.Add(&HandleRewardBasedVideoLeftApplication);
    }
    rewardBasedVideo->LoadAd(AdRequest{}, AdsIds::admobReward.get().value_or(""));
}

bool PrimaryAdManager::HasRewardedAvailable() { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

void PrimaryAdManager::ShowRewardedAds() {
    if (rewardBasedVideo) rewardBasedVideo->Show();
}

void PrimaryAdManager::HandleOnAdLoaded() { Log::Write("HandleAdLoaded event received"); }
void PrimaryAdManager::HandleOnAdFailedToLoad(const std::string& message) {
    Log::Write("HandleFailedToReceiveAd event received with message: " + message);
}
void PrimaryAdManager::HandleOnAdOpened() { Log::Write("HandleAdOpened event received"); }
void PrimaryAdManager::HandleOnAdClosed() { Log::Write("HandleAdClosed event received"); }
void PrimaryAdManager::HandleOnAdLeavingApplication() { Log::Write("HandleAdLeavingApplication event received"); }

void PrimaryAdManager::HandleOnAdLoadedIntersital() { Log::Write("HandleAdLoaded event received"); }
void PrimaryAdManager::HandleOnAdFailedToLoadIntersital(const std::string& message) {
    Log::Write("HandleFailedToReceiveAd event received with message: " + message);
}
void PrimaryAdManager::HandleOnAdOpenedIntersital() { Log::Write("HandleAdOpened event received"); }
void PrimaryAdManager::HandleOnAdClosedIntersital() { Log::Write("HandleAdClosed event received"); }
void PrimaryAdManager::HandleOnAdLeavingApplicationIntersital() {
    Log::Write("HandleAdLeavingApplication event received");
}

void PrimaryAdManager::HandleRewardBasedVideoLoaded() { Log::Write("HandleRewardBasedVideoLoaded event received"); }
void PrimaryAdManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Log::Write("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}
void PrimaryAdManager::HandleRewardBasedVideoOpened() { Log::Write("HandleRewardBasedVideoOpened event received"); }
void PrimaryAdManager::HandleRewardBasedVideoStarted() {
    Log::Write("HandleRewardBasedVideoStarted event received");
}
void PrimaryAdManager::HandleRewardBasedVideoClosed() {
    RequestRewardBasedVideo();
    Log::Write("HandleRewardBasedVideoClosed event received");
}
void PrimaryAdManager::HandleRewardBasedVideoComplete() {
    RequestRewardBasedVideo();
    Log::Write("HandleRewardBasedVideoComplete event received");
}

// The receiver is the one WatchVideo::WatchFor stored last. Type and amount reach only the log:
// 2.5 of "coin" ends the line with "2.5 coin", and the receiver gets the same message whatever the
// amount.
void PrimaryAdManager::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
    RequestRewardBasedVideo();
    // A receiver whose object is gone counts as not set.
    if (WatchVideo::callBackObject) WatchVideo::callBackObject->SendMessage("VideoWatches");
    Log::Write("HandleRewardBasedVideoRewarded event received for " + Decimal(amount) + " " + type);
}

void PrimaryAdManager::HandleRewardBasedVideoLeftApplication() {
    Log::Write("HandleRewardBasedVideoLeftApplication event received");
}


}  // namespace kg
