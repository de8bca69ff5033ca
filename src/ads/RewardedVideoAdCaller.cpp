/*
 * Keeps a one-time unlock in the player preferences, with the object's name as the key. A stored 1
 * and a fresh payout end in the same method, which removes the object.
 */
#include "ads/RewardedVideoAdCaller.h"

#include "ads/ToastMessage.h"
#include "ads/WatchVideo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Button.h"

namespace kg {

void RewardedVideoAdCaller::OnEnable() {
    if (PlayerPrefs::GetInt(Owner()->name()) == 1) {
        VideoWatches();
        return;
    }
    if (auto button = GetComponent<Button>()) button->SetEnabled(false);
}

void RewardedVideoAdCaller::WatchRewardedVideo() { WatchVideo::WatchFor(gameObject()); }

void RewardedVideoAdCaller::VideoWatches() {
    ToastMessage::Show("Rewarded Ad Showed Give Reward");
    Log::Write("Rewarded Ad Showed Give Reward");
    // Objects with the same name share this key, so renaming one loses its unlock.
    PlayerPrefs::SetInt(Owner()->name(), 1);
    Destroy(Owner());
}

}  // namespace kg
