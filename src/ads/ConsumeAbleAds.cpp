/*
 * Lets the player unlock something by watching a rewarded video. WatchRewardedVideo registers this
 * object as the receiver and starts the video; the ad code later sends VideoWatches, which
 * completes the unlock and closes the pop-up. The scene's own parts are reached through its
 * UnlockScenes entry.
 */
#include "ads/ConsumeAbleAds.h"

#include "ads/ToastMessage.h"
#include "ads/UnlockScenes.h"
#include "ads/WatchAdsPopHandle.h"
#include "ads/WatchVideo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"

namespace kg {
namespace {
const UnlockScenes::Entry* LoadedUnlockScene() { return UnlockScenes::Find(SceneManager::GetActiveScene().name()); }
}  // namespace

void ConsumeAbleAds::WatchRewardedVideo() {
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        ToastMessage::Show("No, Network Available");
        return;
    }
    // Set before the video starts, since the reward handler sends its message to whatever object
    // is stored here.
    WatchVideo::callBackObject = gameObject();
    // The player of a scene that is gone still plays: it keeps no state of its own.
    if (WatchVideo::instance.get()) WatchVideo::instance->CallRewardedAd();
    else Log::Write("No WatchVideo has started; no video played");
}

void ConsumeAbleAds::VideoWatches() {
    const UnlockScenes::Entry* scene = LoadedUnlockScene();
    if (scene && scene->refAdsPopObj && *scene->refAdsPopObj) {
        if (auto overlay = FindObject((*scene->refAdsPopObj)->name()))
            if (auto handle = overlay->GetComponent<WatchAdsPopHandle>()) handle->OnCompleteVideoWatches();
    }
    // Runs even when no entry or overlay was found, so the pop-up does not depend on the unlock.
    CloseAdsPopUp();
}

void ConsumeAbleAds::CloseAdsPopUp() {
    const UnlockScenes::Entry* scene = LoadedUnlockScene();
    if (scene && scene->watchAdsPopClose) scene->watchAdsPopClose();
}

}  // namespace kg
