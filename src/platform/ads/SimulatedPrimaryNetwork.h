#pragma once
#include <memory>
#include <vector>

#include "platform/ads/PrimaryAdNetwork.h"
#include "platform/ads/SimulatedAdServer.h"
#include "platform/ads/SimulatedBanner.h"
#include "platform/ads/SimulatedInterstitial.h"
#include "platform/ads/SimulatedRewardedVideo.h"

namespace kg {

// The built-in primary network: answers from the shared simulated server, refuses requests
// that are not tagged child-directed with a maximum rating, and shows full-screen ad cards.
class SimulatedPrimaryNetwork : public PrimaryAdNetwork {
public:
    // Shares `server` (settings, clock, screen, call record) with a secondary network.
    explicit SimulatedPrimaryNetwork(std::shared_ptr<SimulatedAdServer> server);
    // Runs on its own server with these settings.
    explicit SimulatedPrimaryNetwork(SimulatedAdSettings settings = {});

    void Initialize(std::function<void()> onDone) override;
    void SetRequestConfiguration(const RequestConfiguration& config) override;
    std::shared_ptr<BannerAd> CreateBanner(const std::string& adUnitId, AdSize size,
                                           AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<RewardedVideoAd> RewardedVideo() override;

    // The engine's frame call with real time; delivers due events (forwards to the server).
    void Tick(double nowSeconds) { server_->Tick(nowSeconds); }
    // Banners created and not destroyed, oldest first, for the front end to draw.
    std::vector<std::shared_ptr<SimulatedBanner>> Banners() const;
    // The full-screen ad on screen and the user's close tap.
    AdOnScreen OnScreen() const { return server_->OnScreen(); }
    bool Close() { return server_->Close(); }
    SimulatedAdServer& Server() { return *server_; }

private:
    std::shared_ptr<SimulatedAdServer> server_;
    std::vector<std::shared_ptr<SimulatedBanner>> banners_;
    std::shared_ptr<SimulatedRewardedVideo> rewardedVideo_;
};

}  // namespace kg
