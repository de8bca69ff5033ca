#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Status.h"

namespace kg {

// The watch-video pop-up's "watch" button: plays a video for the overlay the scene's
// controller recorded, and on payout unlocks that overlay and closes the pop-up. Which
// controller that is, the scene file says: `unlock` names its entry in the unlock table
// (UnlockScenes); a button without one unlocks nothing and closes no pop-up.
class WatchVideoButton : public Component {
public:
    std::string unlock;

    // At load: an `unlock` the table does not hold is refused.
    Status CheckUnlock(LoadContext&) const;
    // Toast "No, Network Available" without internet; else registers this button and plays.
    void WatchRewardedVideo();
    // Receiver of "VideoWatches": unlocks the recorded overlay, then closes the pop-up.
    void VideoWatches();
    // Closes the pop-up of the loaded scene (nothing in a scene without unlocks).
    void CloseAdsPopUp();
};

}  // namespace kg
