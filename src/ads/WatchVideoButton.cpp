#include "ads/WatchVideoButton.h"

#include "ads/UnlockScenes.h"
#include "ads/WatchAdsPopHandle.h"
#include "ads/WatchVideo.h"
#include "platform/core/GameObject.h"

namespace kg {
namespace {
const UnlockScenes::Entry* LoadedUnlockScene() { return UnlockScenes::Find(SceneManager::GetActiveScene().name()); }
}  // namespace

void WatchVideoButton::WatchRewardedVideo() { WatchVideo::WatchFor(gameObject()); }

void WatchVideoButton::VideoWatches() {
    const UnlockScenes::Entry* scene = LoadedUnlockScene();
    if (scene && scene->refAdsPopObj && *scene->refAdsPopObj) {
        if (auto overlay = FindObject((*scene->refAdsPopObj)->name()))
            if (auto handle = overlay->GetComponent<WatchAdsPopHandle>()) handle->OnCompleteVideoWatches();
    }
    CloseAdsPopUp();
}

void WatchVideoButton::CloseAdsPopUp() {
    const UnlockScenes::Entry* scene = LoadedUnlockScene();
    if (scene && scene->watchAdsPopClose) scene->watchAdsPopClose();
}

}  // namespace kg
