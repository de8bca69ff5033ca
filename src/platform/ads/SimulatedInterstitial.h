#pragma once
#include <memory>
#include <string>

#include "platform/ads/InterstitialAd.h"
#include "platform/ads/SimulatedAdServer.h"

namespace kg {

// A simulated interstitial: a full-screen card that runs for interstitialCloseAfterSeconds.
// Opening on show, Closed on close; the loaded ad is used by one show.
class SimulatedInterstitial : public InterstitialAd,
                              public std::enable_shared_from_this<SimulatedInterstitial> {
public:
    SimulatedInterstitial(std::shared_ptr<SimulatedAdServer> server, std::string adUnitId);

    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override;
    void Show() override;
    void Destroy() override;

    const std::string& AdUnitId() const { return adUnitId_; }
    bool IsDestroyed() const { return destroyed_; }

private:
    // Fires `event` on a later Tick unless the ad is gone by then.
    void Deliver(AdEvent<> InterstitialAd::*event);

    std::shared_ptr<SimulatedAdServer> server_;
    std::string adUnitId_;
    bool loaded_ = false;
    bool destroyed_ = false;
};

}  // namespace kg
