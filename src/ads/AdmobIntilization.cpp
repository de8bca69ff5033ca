/*
 * Loads and shows the primary network's banner, interstitial and rewarded video, holding one
 * current object for each. Awake starts all three when ads are enabled; later calls show them or
 * ask for replacements. The network reports back through the handlers, which mostly just log. The
 * rewarded ones also request the next video, and the reward itself is passed on to the object in
 * WatchVideo::callBackObject.
 */
#include "ads/AdmobIntilization.h"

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
    // The shortest form of a double fits easily in 32 characters. The fallback would write six
    // decimals, 2.5 as "2.500000".
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

}  // namespace

void AdmobIntilization::Awake() {
    // With ads off nothing is requested here, so the ad objects stay unset. That is why the show,
    // hide and check methods test for null first.
    if (EnableAds) {
        RequestRewardBasedVideo();
        RequestInterstitial();
        RequestBanner();
    } else {
        Log::Write("Ads Not Active");
    }
    _instance = SelfRef<AdmobIntilization>();
}

void AdmobIntilization::RequestBanner() {
    // The identifier and position are published by AdsIds::Awake, which has to run before this for
    // its values to be used. The same holds for the other two requests.
    bannerView = Network().CreateBanner(AdsIds::admobBan.get().value_or(""), AdSize::SmartBanner,
                                        AdsIds::_adsposition.get().value_or(AdPosition::Bottom));
    // Handlers are attached before LoadAd so that an event raised during loading is not missed.
    bannerView->OnAdLoaded.Add(&HandleOnAdLoaded);
    bannerView->OnAdFailedToLoad.Add(&HandleOnAdFailedToLoad);
    bannerView->OnAdOpening.Add(&HandleOnAdOpened);
    bannerView->OnAdClosed.Add(&HandleOnAdClosed);
    bannerView->OnAdLeavingApplication.Add(&HandleOnAdLeavingApplication);
    bannerView->LoadAd(AdRequest{});
    bannerView->Show();
}

void AdmobIntilization::ShowBanner() {
    if (bannerView) bannerView->Show();
}

void AdmobIntilization::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdmobIntilization::DestoryBanner() {
    if (bannerView) bannerView->Destroy();
}

void AdmobIntilization::RequestInterstitial() {
    // Every request makes a new interstitial that replaces the current one, so the handlers must
    // be attached again each time.
    interstitial = Network().CreateInterstitial(AdsIds::admobInter.get().value_or(""));
    interstitial->OnAdLoaded.Add(&HandleOnAdLoadedIntersital);
    interstitial->OnAdFailedToLoad.Add(&HandleOnAdFailedToLoadIntersital);
    interstitial->OnAdOpening.Add(&HandleOnAdOpenedIntersital);
    interstitial->OnAdClosed.Add(&HandleOnAdClosedIntersital);
    interstitial->OnAdLeavingApplication.Add(&HandleOnAdLeavingApplicationIntersital);
    interstitial->LoadAd(AdRequest{});
}

bool AdmobIntilization::CheckAdmob() {
    if (!interstitial) return false;  // ads were never started
    if (interstitial->IsLoaded()) return true;
    // The answer is still false for this call; the fresh request can only help a later one.
    RequestInterstitial();
    return false;
}

void AdmobIntilization::ShowAbMobAd() {
    if (!interstitial) return;
    // Remembers the ad being shown, because RequestInterstitial below makes interstitial refer to
    // the next one.
    shownInterstitial = interstitial.get();
    interstitial->Show();
    RequestInterstitial();
}

bool AdmobIntilization::HasAdmobInterstialAvaible() {
    if (!interstitial) return false;
    if (!interstitial->IsLoaded()) RequestInterstitial();
    // After a new request this asks the new object, so it is true only if that one has loaded
    // already.
    return interstitial->IsLoaded();
}

void AdmobIntilization::ShowInterstialAd() {
    if (!interstitial) return;
    shownInterstitial = interstitial.get();
    // Unlike ShowAbMobAd, no successor is requested here. The next CheckAdmob or
    // HasAdmobInterstialAvaible does that when it finds nothing loaded.
    interstitial->Show();
}

void AdmobIntilization::RequestRewardBasedVideo() {
    // The same rewarded object is reused for every load, so its handlers are attached just once.
    // Adding them on each request would run them several times per event and send the reward
    // message repeatedly.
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
    // Runs on every call, including the first, and fetches the next video into the existing
    // object.
    rewardBasedVideo->LoadAd(AdRequest{}, AdsIds::admobReward.get().value_or(""));
}

bool AdmobIntilization::HasRewardedAvaiable() { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

void AdmobIntilization::ShowRewardedAds() {
    if (rewardBasedVideo) rewardBasedVideo->Show();
}

void AdmobIntilization::HandleOnAdLoaded() { Log::Write("HandleAdLoaded event received"); }
void AdmobIntilization::HandleOnAdFailedToLoad(const std::string& message) {
    Log::Write("HandleFailedToReceiveAd event received with message: " + message);
}
void AdmobIntilization::HandleOnAdOpened() { Log::Write("HandleAdOpened event received"); }
void AdmobIntilization::HandleOnAdClosed() { Log::Write("HandleAdClosed event received"); }
void AdmobIntilization::HandleOnAdLeavingApplication() { Log::Write("HandleAdLeavingApplication event received"); }

// The interstitial handlers log the same texts as the banner ones, so the log alone does not tell
// the two apart.
void AdmobIntilization::HandleOnAdLoadedIntersital() { Log::Write("HandleAdLoaded event received"); }
void AdmobIntilization::HandleOnAdFailedToLoadIntersital(const std::string& message) {
    Log::Write("HandleFailedToReceiveAd event received with message: " + message);
}
void AdmobIntilization::HandleOnAdOpenedIntersital() { Log::Write("HandleAdOpened event received"); }
void AdmobIntilization::HandleOnAdClosedIntersital() { Log::Write("HandleAdClosed event received"); }
void AdmobIntilization::HandleOnAdLeavingApplicationIntersital() {
    Log::Write("HandleAdLeavingApplication event received");
}

void AdmobIntilization::HandleRewardBasedVideoLoaded() { Log::Write("HandleRewardBasedVideoLoaded event received"); }
void AdmobIntilization::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Log::Write("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}
void AdmobIntilization::HandleRewardBasedVideoOpened() { Log::Write("HandleRewardBasedVideoOpened event received"); }
void AdmobIntilization::HandleRewardBasedVideoStarted() {
    Log::Write("HandleRewardBasedVideoStarted event received");
}
void AdmobIntilization::HandleRewardBasedVideoClosed() {
    // Asks for the next video as soon as this one is closed, even if it was not watched to the
    // end.
    RequestRewardBasedVideo();
    Log::Write("HandleRewardBasedVideoClosed event received");
}
void AdmobIntilization::HandleRewardBasedVideoComplete() {
    RequestRewardBasedVideo();
    Log::Write("HandleRewardBasedVideoComplete event received");
}

// Tells whoever asked for the video that it has been earned. ConsumeAbleAds puts its own object in
// callBackObject before playing, and the message reaches its VideoWatches method. The type and
// amount are only logged, so they have no influence on what is unlocked.
void AdmobIntilization::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
    RequestRewardBasedVideo();
    // A receiver whose object is gone counts as not set.
    if (WatchVideo::callBackObject) WatchVideo::callBackObject->SendMessage("VideoWatches");
    Log::Write("HandleRewardBasedVideoRewarded event received for " + Decimal(amount) + " " + type);
}

void AdmobIntilization::HandleRewardBasedVideoLeftApplication() {
    Log::Write("HandleRewardBasedVideoLeftApplication event received");
}


}  // namespace kg
