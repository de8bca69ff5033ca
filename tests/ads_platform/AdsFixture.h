/*
 * Gives the ad tests a manual clock and a recorder. Tests create ads through the two networks,
 * call At to tick the server they share, and compare the collected events with an expected list.
 * Ad callbacks are delivered by ticks, so an event shows up after the next At and not inside the
 * call that caused it. The log sink is installed before the first server is built, so messages
 * about its settings are captured too.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/SimulatedPrimaryNetwork.h"
#include "platform/ads/SimulatedSecondaryNetwork.h"
#include "platform/core/Log.h"

namespace kg::test {

// Both simulated networks on one server, a captured log and a list of the events that fired.
class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](const std::string& line) { logLines.push_back(line); });
        Make({});
    }
    void TearDown() override { Log::SetSink({}); }

    // Replaces the server and both networks, so a request configuration or ad made earlier does
    // not carry over; call Tag after it. The events and logLines lists are kept, which is why
    // tests that loop over settings clear events themselves.
    void Make(SimulatedAdSettings settings) {
        server = std::make_shared<SimulatedAdServer>(std::move(settings));
        primary = std::make_unique<SimulatedPrimaryNetwork>(server);
        secondary = std::make_unique<SimulatedSecondaryNetwork>(server);
    }
    void Tag() { primary->SetRequestConfiguration({true, "G"}); }
    void At(double now) { server->Tick(now); }
    // Steps the clock like the engine (60 frames a second, accumulating) until `until`.
    void RunFrames(double from, double until) {
        for (double t = from; t < until; t += 1.0 / 60.0) server->Tick(t);
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    void Watch(InterstitialAd& ad) {
        ad.OnAdLoaded.Add([this] { events.push_back("loaded"); });
        ad.OnAdFailedToLoad.Add([this](const std::string& m) { events.push_back("failed:" + m); });
        ad.OnAdOpening.Add([this] { events.push_back("opening"); });
        ad.OnAdClosed.Add([this] { events.push_back("closed"); });
        ad.OnAdLeavingApplication.Add([this] { events.push_back("leaving"); });
    }
    void Watch(BannerAd& ad) {
        ad.OnAdLoaded.Add([this] { events.push_back("loaded"); });
        ad.OnAdFailedToLoad.Add([this](const std::string& m) { events.push_back("failed:" + m); });
    }
    void Watch(RewardedVideoAd& ad) {
        ad.OnAdLoaded.Add([this] { events.push_back("loaded"); });
        ad.OnAdFailedToLoad.Add([this](const std::string& m) { events.push_back("failed:" + m); });
        ad.OnAdOpening.Add([this] { events.push_back("opening"); });
        ad.OnAdStarted.Add([this] { events.push_back("started"); });
        ad.OnAdClosed.Add([this] { events.push_back("closed"); });
        ad.OnAdCompleted.Add([this] { events.push_back("completed"); });
        ad.OnAdRewarded.Add([this](const std::string& type, double amount) {
            // std::to_string prints a double with six decimals, so 1 coin is recorded as
            // rewarded:coins:1.000000.
            events.push_back("rewarded:" + type + ":" + std::to_string(amount));
        });
        ad.OnAdLeavingApplication.Add([this] { events.push_back("leaving"); });
    }
    // A loaded rewarded video at time `now` (loads at now - delay).
    std::shared_ptr<RewardedVideoAd> LoadedVideo(double loadAt) {
        // An untagged request is refused, so the tag has to come before the load.
        Tag();
        auto video = primary->RewardedVideo();
        At(loadAt);
        video->LoadAd({}, "unit-r");
        // Reads the delay back from the server because it corrects out-of-range settings. With the
        // default delay of 1 s, LoadedVideo(0) leaves the clock at 1, and a Show right after it
        // starts the video there.
        At(loadAt + server->Settings().loadDelaySeconds);
        return video;
    }

    std::shared_ptr<SimulatedAdServer> server;
    std::unique_ptr<SimulatedPrimaryNetwork> primary;
    std::unique_ptr<SimulatedSecondaryNetwork> secondary;
    std::vector<std::string> events;
    std::vector<std::string> logLines;
};

using Events = std::vector<std::string>;

}  // namespace kg::test
