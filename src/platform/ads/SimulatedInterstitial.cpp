/*
 * Runs an interstitial from load to close on the shared server. A successful load sets the loaded
 * flag, Show trades that flag for the server's one full-screen slot, and the server's callback
 * reports the close. Events reach the game through weak pointers and stop once the ad is destroyed
 * or released.
 */
#include "platform/ads/SimulatedInterstitial.h"

#include "platform/core/Log.h"

namespace kg {

SimulatedInterstitial::SimulatedInterstitial(std::shared_ptr<SimulatedAdServer> server, std::string adUnitId)
    : server_(std::move(server)), adUnitId_(std::move(adUnitId)) {}

void SimulatedInterstitial::LoadAd(const AdRequest&) {
    if (destroyed_) {
        Log::Write("Ads: load interstitial " + adUnitId_ + " ignored: destroyed");
        return;
    }
    std::weak_ptr<SimulatedInterstitial> weak = weak_from_this();
    server_->StartPrimaryLoad("interstitial", adUnitId_, [weak](bool loaded, const std::string& message) {
        auto self = weak.lock();
        if (!self || self->destroyed_) return;
        if (loaded) {
            self->loaded_ = true;
            self->OnAdLoaded.Fire();
        } else {
            self->OnAdFailedToLoad.Fire(message);
        }
    });
}

bool SimulatedInterstitial::IsLoaded() const {
    server_->Record("is-loaded interstitial " + adUnitId_);
    return loaded_ && !destroyed_;
}

void SimulatedInterstitial::Show() {
    server_->Record("show interstitial " + adUnitId_);
    if (destroyed_ || !loaded_) {
        Log::Write("Ads: show interstitial " + adUnitId_ + " ignored: not loaded");
        return;
    }
    FullScreenShow show;
    show.kind = FullScreenAdKind::Interstitial;
    show.adUnitId = adUnitId_;
    show.lengthSeconds = server_->Settings().interstitialCloseAfterSeconds;
    std::weak_ptr<SimulatedInterstitial> weak = weak_from_this();
    // Opening early or closing late makes no difference here, so the end-reached flag is ignored.
    // An ad destroyed while on screen fires no OnAdClosed.
    show.onClosed = [weak](bool) {
        if (auto self = weak.lock(); self && !self->destroyed_) self->OnAdClosed.Fire();
    };
    if (!server_->OpenFullScreen(std::move(show))) {
        Log::Write("Ads: show interstitial " + adUnitId_ + " ignored: another ad is on screen");
        return;
    }
    // Spent only after the server took the show: a show refused because another ad is up keeps its
    // ad and can be tried again without a new load.
    loaded_ = false;
    Deliver(&InterstitialAd::OnAdOpening);
}

void SimulatedInterstitial::Destroy() {
    server_->Record("destroy interstitial " + adUnitId_);
    destroyed_ = true;
    loaded_ = false;
}

// Queued through the server and not fired directly, so Show returns before the game's handler
// runs. The member pointer lets one function serve any event without arguments.
void SimulatedInterstitial::Deliver(AdEvent<> InterstitialAd::*event) {
    std::weak_ptr<SimulatedInterstitial> weak = weak_from_this();
    server_->Schedule(0, [weak, event] {
        if (auto self = weak.lock(); self && !self->destroyed_) ((*self).*event).Fire();
    });
}

}  // namespace kg
