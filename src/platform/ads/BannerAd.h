#pragma once
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace kg {

// A banner of the primary network. Each one is independent; it lives until Destroy.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;  // message
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    // Requests an ad for the banner; the answer comes as OnAdLoaded or OnAdFailedToLoad.
    virtual void LoadAd(const AdRequest& request) = 0;
    // Makes the banner visible (a banner is visible from creation until hidden).
    virtual void Show() = 0;
    // Hides the banner; it keeps its ad.
    virtual void Hide() = 0;
    // Removes the banner for good; later calls do nothing.
    virtual void Destroy() = 0;
};

}  // namespace kg
