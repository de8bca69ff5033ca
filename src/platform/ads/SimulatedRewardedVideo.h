#pragma once
#include <memory>
#include <string>

#include "platform/ads/RewardedVideoAd.h"
#include "platform/ads/SimulatedAdServer.h"

namespace kg {

// The simulated rewarded video. Show: Opening, Started. Reaching the end: Rewarded, Completed.
// Close: Closed. Closed before the end it is skipped and pays nothing. Each show needs a new load.
class SimulatedRewardedVideo : public RewardedVideoAd,
                               public std::enable_shared_from_this<SimulatedRewardedVideo> {
public:
    explicit SimulatedRewardedVideo(std::shared_ptr<SimulatedAdServer> server);

    void LoadAd(const AdRequest& request, const std::string& adUnitId) override;
    bool IsLoaded() const override;
    void Show() override;

    // Ad unit of the last load.
    const std::string& AdUnitId() const { return adUnitId_; }

private:
    // Fires `event` on a later Tick.
    void Deliver(AdEvent<> RewardedVideoAd::*event);

    std::shared_ptr<SimulatedAdServer> server_;
    std::string adUnitId_;
    bool loaded_ = false;
};

}  // namespace kg
