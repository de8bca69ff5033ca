#pragma once
#include "platform/ads/AdTypes.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

// Plays a rewarded video: the primary network's when one is loaded, else the secondary
// network's; a payout sends "VideoWatches" to the registered receiver.
class WatchVideo : public Component {
public:
    static inline RunStatic<Ref<WatchVideo>> instance;        // set on the first frame
    static inline RunStatic<Ref<GameObject>> callBackObject;  // receiver of "VideoWatches"; never cleared

    void Start() override;
    // Plays a video, or tells the player why not (toasts "Sorry,No Internet Connection",
    // "Sorry,No Video Available").
    void CallRewardedAd();
    // What a "watch" button does: without internet, the toast "No, Network Available" and
    // nothing else; otherwise `receiver` becomes callBackObject and a video starts.
    static void WatchFor(const Ref<GameObject>& receiver);
    // Result of a secondary-network video. A payout with no live receiver grants nothing.
    static void AdCallbackhanler(ShowResult result);

};

}  // namespace kg
