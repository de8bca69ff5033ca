/*
 * Ties a paid video to the lock it opens. The button registers itself as the receiver, and the
 * payout message comes back to VideoWatches. That looks `unlock` up in UnlockScenes, which gives
 * both the overlay to unlock and the way to close the pop-up.
 */
#include "ads/WatchVideoButton.h"

#include "ads/UnlockScenes.h"
#include "ads/WatchAdsPopHandle.h"
#include "ads/WatchVideo.h"
#include "platform/core/GameObject.h"

namespace kg {

Status WatchVideoButton::CheckUnlock(LoadContext&) const {
    if (unlock.empty() || UnlockScenes::Find(unlock)) return Status::Ok();
    return Status::Error("unlock: no unlock named '" + unlock + "'");
}

void WatchVideoButton::WatchRewardedVideo() { WatchVideo::WatchFor(gameObject()); }

void WatchVideoButton::VideoWatches() {
    const UnlockScenes::Entry* entry = unlock.empty() ? nullptr : UnlockScenes::Find(unlock);
    if (entry && entry->refAdsPopObj) {
        const Ref<GameObject>& overlay = *entry->refAdsPopObj;
        // A hidden overlay, or one about to be destroyed, is not unlocked; the pop-up closes all
        // the same.
        if (overlay && overlay->activeInHierarchy() && !overlay->PendingDestroy())
            if (auto handle = overlay->GetComponent<WatchAdsPopHandle>()) handle->OnCompleteVideoWatches();
    }
    CloseAdsPopUp();
}

void WatchVideoButton::CloseAdsPopUp() {
    const UnlockScenes::Entry* entry = unlock.empty() ? nullptr : UnlockScenes::Find(unlock);
    if (entry && entry->watchAdsPopClose) entry->watchAdsPopClose();
}

}  // namespace kg
