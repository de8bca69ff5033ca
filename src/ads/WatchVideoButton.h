#pragma once
#include "platform/core/Component.h"

namespace kg {

// The watch-video pop-up's "watch" button: plays a video for the overlay the scene's
// controller recorded, and on payout unlocks that overlay and closes the pop-up.
class WatchVideoButton : public Component {
public:
    // Toast "No, Network Available" without internet; else registers this button and plays.
    void WatchRewardedVideo();
    // Receiver of "VideoWatches": unlocks the recorded overlay, then closes the pop-up.
    void VideoWatches();
    // Closes the pop-up of the loaded scene (nothing in a scene without unlocks).
    void CloseAdsPopUp();
};

}  // namespace kg
