/*
 * Turns banner calls into records on the simulated server and flags for drawing. LoadAd gives the
 * server a callback that sets the loaded flag and fires the matching event. Show, Hide and Destroy
 * go through Usable, which refuses them once the banner is destroyed.
 */
#include "platform/ads/SimulatedBanner.h"

#include "platform/core/Log.h"

namespace kg {

SimulatedBanner::SimulatedBanner(std::shared_ptr<SimulatedAdServer> server, std::string adUnitId,
                                 AdSize size, AdPosition position)
    : server_(std::move(server)), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void SimulatedBanner::LoadAd(const AdRequest&) {
    if (destroyed_) {
        Log::Write("Ads: load banner " + adUnitId_ + " ignored: banner destroyed");
        return;
    }
    // Weak, so a pending load does not keep the banner alive. The banner must be owned by a
    // shared_ptr: otherwise this pointer is empty and the result is dropped.
    std::weak_ptr<SimulatedBanner> weak = weak_from_this();
    server_->StartPrimaryLoad("banner", adUnitId_, [weak](bool loaded, const std::string& message) {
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

void SimulatedBanner::Show() {
    if (Usable("show banner " + adUnitId_)) visible_ = true;
}

void SimulatedBanner::Hide() {
    if (Usable("hide banner " + adUnitId_)) visible_ = false;
}

void SimulatedBanner::Destroy() {
    if (Usable("destroy banner " + adUnitId_)) destroyed_ = true;
}

bool SimulatedBanner::Usable(const std::string& call) {
    // Recorded before the check, so refused calls are in the record too.
    server_->Record(call);
    if (!destroyed_) return true;
    Log::Write("Ads: " + call + " ignored: banner destroyed");
    return false;
}

}  // namespace kg
