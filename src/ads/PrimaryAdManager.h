#pragma once
#include <memory>
#include <string>

#include "platform/ads/BannerAd.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedVideoAd.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

// The primary ad network's manager: banner, interstitial and rewarded video, every ad event
// logged, the rewarded video re-requested after each use, and "VideoWatches" sent to the
// registered receiver when a video pays out. All of its state is class-level, and so are its
// operations: they keep working once the scene that created the manager is gone.
// Before ads were requested the queries answer "not loaded" and the shows do nothing.
class PrimaryAdManager : public Component {
public:
    static inline RunStatic<std::shared_ptr<BannerAd>> bannerView;
    static inline RunStatic<std::shared_ptr<InterstitialAd>> interstitial;
    // The interstitial on screen, kept until the next is shown: the next one's request replaces
    // `interstitial` at once, and the one showing must live on to report its opening and closing.
    static inline RunStatic<std::shared_ptr<InterstitialAd>> shownInterstitial;
    static inline RunStatic<std::shared_ptr<RewardedVideoAd>> rewardBasedVideo;
    static inline RunStatic<Ref<PrimaryAdManager>> _instance;
    static inline RunStatic<bool> EnableAds{false};  // the ads switch, written by the remote ads switch only

    void Awake() override;

    static void RequestBanner();
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void RequestInterstitial();
    // True when the interstitial is loaded; otherwise starts a new one and answers false.
    static bool CheckAdmob();
    // Shows the interstitial and at once starts loading the next.
    static void ShowAdmobAd();
    // Starts a new interstitial when the current one is not loaded; then whether it is loaded.
    static bool HasInterstitialAvailable();
    static void ShowInterstitialAd();
    // Loads the rewarded video; the first call also subscribes its event handlers.
    static void RequestRewardBasedVideo();
    static bool HasRewardedAvailable();
    static void ShowRewardedAds();

    // Banner events.
    static void HandleOnAdLoaded();
    static void HandleOnAdFailedToLoad(const std::string& message);
    static void HandleOnAdOpened();
    static void HandleOnAdClosed();
    static void HandleOnAdLeavingApplication();
    // Interstitial events.
    static void HandleOnAdLoadedIntersital();
    static void HandleOnAdFailedToLoadIntersital(const std::string& message);
    static void HandleOnAdOpenedIntersital();
    static void HandleOnAdClosedIntersital();
    static void HandleOnAdLeavingApplicationIntersital();
    // Rewarded-video events.
    static void HandleRewardBasedVideoLoaded();
    static void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    static void HandleRewardBasedVideoOpened();
    static void HandleRewardBasedVideoStarted();
    static void HandleRewardBasedVideoClosed();
    static void HandleRewardBasedVideoComplete();
    static void HandleRewardBasedVideoRewarded(const std::string& type, double amount);
    static void HandleRewardBasedVideoLeftApplication();

};

}  // namespace kg
