#pragma once
#include "minigames/MiniGameFrame.h"
#include "platform/core/Component.h"

namespace kg {

// The game-over pop-up's "double your coins" button: plays a rewarded video and, once it has
// paid out, asks the mini-game frame to double the money. Without a video to show, the frame's
// no-video pop-up says so.
class DoubleMoneyOffer : public Component {
public:
    Ref<MiniGameFrame> frame;  // the scene's mini-game frame

    // Whether a rewarded video could be shown now (internet, and a network with a video).
    static bool CanShowVideo();
    // The button: a video for this object, or the no-video pop-up.
    void WatchRewardedVideo();
    // Receiver of "VideoWatches": the money is doubled.
    void VideoWatches();
};

}  // namespace kg
