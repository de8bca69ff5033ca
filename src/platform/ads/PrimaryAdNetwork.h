#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerAd.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedVideoAd.h"

namespace kg {

// The primary ad network as the game uses it. Every event and callback arrives on the main
// thread, on a later frame than the call that caused it.
class PrimaryAdNetwork {
public:
    virtual ~PrimaryAdNetwork() = default;

    // Starts the network; onDone runs once it is ready.
    virtual void Initialize(std::function<void()> onDone) = 0;
    // Sets the child-directed tag and maximum content rating sent with every later request.
    virtual void SetRequestConfiguration(const RequestConfiguration& config) = 0;
    // Creates a new banner; banners created before stay alive until destroyed.
    virtual std::shared_ptr<BannerAd> CreateBanner(const std::string& adUnitId, AdSize size,
                                                   AdPosition position) = 0;
    // Creates a new interstitial for the ad unit.
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    // The one rewarded video object of the run (the same pointer every time).
    virtual std::shared_ptr<RewardedVideoAd> RewardedVideo() = 0;
};

}  // namespace kg
