/*
 * Turns a button press into a doubled payout: it checks that a video can be shown and hands this
 * object to WatchVideo, and VideoWatches later passes the reward on to the frame.
 */
#include "minigames/DoubleMoneyOffer.h"

#include "ads/PrimaryAdManager.h"
#include "ads/WatchVideo.h"
#include "platform/Services.h"
#include "platform/ads/SecondaryAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"

namespace kg {

bool DoubleMoneyOffer::CanShowVideo() {
    // Without internet the answer is no, even if a network already holds a video.
    if (Application::internetReachability() == NetworkReachability::NotReachable) return false;
    if (PrimaryAdManager::HasRewardedAvailable()) return true;
    return Engine::Current().SecondaryAds().IsReady("rewardedVideo");
}

void DoubleMoneyOffer::WatchRewardedVideo() {
    if (!CanShowVideo()) {
        if (frame) frame->WatchVideoAvailability(false);
        return;
    }
    WatchVideo::WatchFor(gameObject());
}

void DoubleMoneyOffer::VideoWatches() {
    if (frame) frame->DoubleMoney();
    else Log::Write("Double money: no mini-game frame in this scene");
}

}  // namespace kg
