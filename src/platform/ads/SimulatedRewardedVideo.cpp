/*
 * Plays one reusable rewarded video through the shared server. LoadAd sets the loaded flag, Show
 * spends it on a full-screen show, and the server's two callbacks report the end and the close.
 * The reward hangs on the end callback alone, so closing early pays nothing. Unlike the
 * interstitial there is no destroyed state: events stop only when the object itself is gone.
 */
#include "platform/ads/SimulatedRewardedVideo.h"

#include "platform/core/Log.h"

namespace kg {

SimulatedRewardedVideo::SimulatedRewardedVideo(std::shared_ptr<SimulatedAdServer> server)
    : server_(std::move(server)) {}

void SimulatedRewardedVideo::LoadAd(const AdRequest&, const std::string& adUnitId) {
    adUnitId_ = adUnitId;
    std::weak_ptr<SimulatedRewardedVideo> weak = weak_from_this();
    server_->StartPrimaryLoad("rewarded", adUnitId, [weak](bool loaded, const std::string& message) {
        auto self = weak.lock();
        if (!self) return;
        if (loaded) {
            self->loaded_ = true;
            self->OnAdLoaded.Fire();
        } else {
            self->OnAdFailedToLoad.Fire(message);
        }
    });
}

bool SimulatedRewardedVideo::IsLoaded() const {
    server_->Record("is-loaded rewarded " + adUnitId_);
    return loaded_;
}

void SimulatedRewardedVideo::Show() {
    server_->Record("show rewarded " + adUnitId_);
    if (!loaded_) {
        Log::Write("Ads: show rewarded " + adUnitId_ + " ignored: not loaded");
        return;
    }
    FullScreenShow show;
    show.kind = FullScreenAdKind::RewardedVideo;
    show.adUnitId = adUnitId_;
    show.lengthSeconds = server_->Settings().videoLengthSeconds;
    std::weak_ptr<SimulatedRewardedVideo> weak = weak_from_this();
    // Copied when the show starts, so changing the settings while the video runs does not alter
    // the reward it pays.
    const std::string type = server_->Settings().rewardType;
    const double amount = server_->Settings().rewardAmount;
    show.onReachedEnd = [weak, type, amount] {
        auto self = weak.lock();
        if (!self) return;
        self->OnAdRewarded.Fire(type, amount);
        self->OnAdCompleted.Fire();
    };
    // Fires for an early close as well as a late one, so a handler must not take OnAdClosed as a
    // sign of a reward.
    show.onClosed = [weak](bool) {
        if (auto self = weak.lock()) self->OnAdClosed.Fire();
    };
    if (!server_->OpenFullScreen(std::move(show))) {
        Log::Write("Ads: show rewarded " + adUnitId_ + " ignored: another ad is on screen");
        return;
    }
    // Cleared only once the screen was granted, so a refused show leaves the video loaded.
    loaded_ = false;
    // Both are queued with the same zero delay, Opening ahead of Started, and reach the handlers
    // after Show has returned.
    Deliver(&RewardedVideoAd::OnAdOpening);
    Deliver(&RewardedVideoAd::OnAdStarted);
}

void SimulatedRewardedVideo::Deliver(AdEvent<> RewardedVideoAd::*event) {
    std::weak_ptr<SimulatedRewardedVideo> weak = weak_from_this();
    server_->Schedule(0, [weak, event] {
        if (auto self = weak.lock()) ((*self).*event).Fire();
    });
}

}  // namespace kg
