/*
 * Models a secondary video network whose readiness is a single time on the server's clock, shared
 * by all placements. Initialize sets that time, Show pushes it to infinity, and the closed
 * callback sets it again before handing over the result. With a load delay of 2, initializing at
 * 10 gives ready at 12; a close delivered at 40 gives ready at 42.
 */
#include "platform/ads/SimulatedSecondaryNetwork.h"

#include <limits>

#include "platform/core/Log.h"

namespace kg {
namespace {
// While a video is on screen or its result is not yet delivered, nothing is ready.
constexpr double kNeverReady = std::numeric_limits<double>::infinity();

// The name is used for records, logs and the card; readiness does not depend on it.
std::string PlacementName(const std::string& placementId) {
    return placementId.empty() ? "default" : placementId;
}
}  // namespace

SimulatedSecondaryNetwork::SimulatedSecondaryNetwork(std::shared_ptr<SimulatedAdServer> server)
    : server_(std::move(server)) {}

SimulatedSecondaryNetwork::SimulatedSecondaryNetwork(SimulatedAdSettings settings)
    : server_(std::make_shared<SimulatedAdServer>(std::move(settings))) {}

void SimulatedSecondaryNetwork::Initialize(const std::string& gameId, bool testMode) {
    server_->Record("initialize secondary " + gameId + " test=" + (testMode ? "1" : "0"));
    // A second call must not restart the load delay, so it is recorded and logged but changes
    // nothing.
    if (initialized_) {
        Log::Write("Ads: secondary network already initialized");
        return;
    }
    initialized_ = true;
    *readyAt_ = server_->Now() + server_->Settings().loadDelaySeconds;
}

bool SimulatedSecondaryNetwork::IsReady(const std::string& placementId) {
    server_->Record("is-ready secondary " + PlacementName(placementId));
    return ReadyNow();
}

void SimulatedSecondaryNetwork::Show(const std::string& placementId, std::function<void(ShowResult)> onResult) {
    const std::string placement = PlacementName(placementId);
    server_->Record("show secondary " + placement);
    if (!ReadyNow()) {
        Log::Write("Ads: show secondary " + placement + " failed: not ready");
        // The failure is queued too, so onResult is not called from inside Show on either path.
        Answer(std::move(onResult), ShowResult::Failed);
        return;
    }
    FullScreenShow show;
    show.kind = FullScreenAdKind::SecondaryVideo;
    show.adUnitId = placement;
    show.lengthSeconds = server_->Settings().videoLengthSeconds;
    // The closed callback already runs on a Tick (the server queues it).
    std::weak_ptr<double> readyAt = readyAt_;
    // The server holds this callback while the show runs, so a strong pointer would make the
    // server own itself.
    std::weak_ptr<SimulatedAdServer> weakServer = server_;
    show.onClosed = [readyAt, weakServer, onResult](bool reachedEnd) {
        auto at = readyAt.lock();
        auto server = weakServer.lock();
        // Set before onResult runs, so a handler that asks IsReady at once sees the new load delay
        // and not infinity. If the network is gone the time is left alone, but the result is still
        // delivered.
        if (at && server) *at = server->Now() + server->Settings().loadDelaySeconds;
        if (onResult) onResult(reachedEnd ? ShowResult::Finished : ShowResult::Skipped);
    };
    // The ready check above guarantees a free screen.
    server_->OpenFullScreen(std::move(show));
    *readyAt_ = kNeverReady;
}

// Kept apart from IsReady so that the check inside Show adds no is-ready line to the call record.
bool SimulatedSecondaryNetwork::ReadyNow() const {
    return initialized_ && server_->Settings().secondaryReady && !server_->ScreenBusy() &&
           server_->Now() >= *readyAt_;
}

void SimulatedSecondaryNetwork::Answer(std::function<void(ShowResult)> onResult, ShowResult result) {
    if (!onResult) return;
    server_->Schedule(0, [onResult = std::move(onResult), result] { onResult(result); });
}

}  // namespace kg
