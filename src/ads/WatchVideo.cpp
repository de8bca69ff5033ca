/*
 * Chooses which network plays a rewarded video and passes its payout on. WatchFor stores the
 * receiver and calls CallRewardedAd, which tries the primary network, then the secondary one, then
 * shows a toast. A primary payout comes back through PrimaryAdManager, a secondary one through
 * AdCallbackhanler, and both send their message to callBackObject.
 */
#include "ads/WatchVideo.h"

#include "ads/PrimaryAdManager.h"
#include "ads/ToastMessage.h"
#include "platform/ads/SecondaryAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"

namespace kg {


namespace {
const char* kRewardedPlacement = "rewardedVideo";
}  // namespace

void WatchVideo::Start() { instance = SelfRef<WatchVideo>(); }

void WatchVideo::WatchFor(const Ref<GameObject>& receiver) {
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        ToastMessage::Show("No, Network Available");
        return;
    }
    // Stored before the video starts, since both payout paths read it. An offline attempt has
    // returned by now and leaves the earlier receiver in place.
    callBackObject = receiver;
    // The player of a scene that is gone still plays: it keeps no state of its own.
    if (instance.get()) instance->CallRewardedAd();
    else Log::Write("No WatchVideo has started; no video played");
}

void WatchVideo::CallRewardedAd() {
    // Checked here too because CallRewardedAd is also registered for calls by name, which do not
    // pass through WatchFor.
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        ToastMessage::Show("Sorry,No Internet Connection");
        return;
    }
    if (PrimaryAdManager::HasRewardedAvailable()) {
        PrimaryAdManager::ShowRewardedAds();
        return;
    }
    // Loads the primary video for a later attempt; this one goes on to the secondary network
    // without waiting.
    PrimaryAdManager::RequestRewardBasedVideo();
    SecondaryAdNetwork& network = Engine::Current().SecondaryAds();
    if (network.IsReady(kRewardedPlacement)) {
        network.Show(kRewardedPlacement, &WatchVideo::AdCallbackhanler);
        return;
    }
    ToastMessage::Show("Sorry,No Video Available");
}

void WatchVideo::AdCallbackhanler(ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            Log::Write("Ad Finished. Rewarding player...");
            if (callBackObject) callBackObject->SendMessage("VideoWatches");
            else Log::Write("Ad Finished, but no receiver is registered: nothing granted");
            break;
        case ShowResult::Skipped:
            Log::Write("Ad Skipped");
            break;
        case ShowResult::Failed:
            Log::Write("Ad failed");
            break;
    }
}


}  // namespace kg
