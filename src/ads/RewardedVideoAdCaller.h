#pragma once
#include "platform/core/Component.h"

namespace kg {

// A button that is its own lock: locked while the int under its object name is not 1
// (its UI button switched off); a paid-out video unlocks and removes it.
class RewardedVideoAdCaller : public Component {
public:
    void OnEnable() override;
    // Toast "No, Network Available" without internet; else registers this object and plays.
    void WatchRewardedVideo();
    // Receiver of "VideoWatches": toast and log "Rewarded Ad Showed Give Reward", store 1, remove.
    void VideoWatches();
};

}  // namespace kg
