#pragma once
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace kg {

// A full-screen ad of the primary network. A loaded ad is used by one show.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;  // message
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    // Requests an ad; the answer comes as OnAdLoaded or OnAdFailedToLoad.
    virtual void LoadAd(const AdRequest& request) = 0;
    // Whether an ad is loaded and not yet shown.
    virtual bool IsLoaded() const = 0;
    // Shows the loaded ad full screen; does nothing when none is loaded.
    virtual void Show() = 0;
    // Releases the ad; later calls do nothing.
    virtual void Destroy() = 0;
};

}  // namespace kg
