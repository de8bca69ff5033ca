#pragma once
#include <memory>
#include <string>

#include "platform/ads/SecondaryAdNetwork.h"
#include "platform/ads/SimulatedAdServer.h"

namespace kg {

// The built-in secondary network. Once initialized (and with secondaryReady set) every
// placement is ready after the load delay, and again one load delay after each show.
// A video closed after its end gives Finished, before it Skipped; a show with nothing ready Failed.
class SimulatedSecondaryNetwork : public SecondaryAdNetwork {
public:
    // Shares `server` (settings, clock, screen, call record) with the primary network.
    explicit SimulatedSecondaryNetwork(std::shared_ptr<SimulatedAdServer> server);
    // Runs on its own server with these settings.
    explicit SimulatedSecondaryNetwork(SimulatedAdSettings settings = {});

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(const std::string& placementId = "") override;
    void Show(const std::string& placementId = "", std::function<void(ShowResult)> onResult = {}) override;

    // The engine's frame call with real time; delivers due results (forwards to the server).
    void Tick(double nowSeconds) { server_->Tick(nowSeconds); }
    // The full-screen ad on screen and the user's close tap.
    AdOnScreen OnScreen() const { return server_->OnScreen(); }
    bool Close() { return server_->Close(); }
    SimulatedAdServer& Server() { return *server_; }

private:
    bool ReadyNow() const;
    // Delivers `result` to `onResult` on a later Tick.
    void Answer(std::function<void(ShowResult)> onResult, ShowResult result);

    std::shared_ptr<SimulatedAdServer> server_;
    bool initialized_ = false;
    // Shared with the closed callback, which may outlive a show but not this time.
    std::shared_ptr<double> readyAt_ = std::make_shared<double>(0.0);
};

}  // namespace kg
