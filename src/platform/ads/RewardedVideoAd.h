#pragma once
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace kg {

// The primary network's rewarded video: one object for the whole run.
// A video watched to the end pays out (OnAdRewarded); each show needs a new load.
class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;  // message
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdStarted;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdCompleted;
    AdEvent<std::string, double> OnAdRewarded;  // reward type, amount
    AdEvent<> OnAdLeavingApplication;

    // Requests a video for the ad unit; the answer comes as OnAdLoaded or OnAdFailedToLoad.
    virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    // Whether a video is loaded and not yet shown.
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video full screen; does nothing when none is loaded.
    virtual void Show() = 0;
};

}  // namespace kg
