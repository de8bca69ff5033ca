/*
 * Acts as the primary ad network by creating ads that all share one simulated server, so they
 * share its clock, screen and call record. Banners are also kept in a list for the front end,
 * while interstitials belong to the caller alone. The request configuration is stored on the
 * server, so it has to be set before the loads that depend on it.
 */
#include "platform/ads/SimulatedPrimaryNetwork.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"

namespace kg {

SimulatedPrimaryNetwork::SimulatedPrimaryNetwork(std::shared_ptr<SimulatedAdServer> server)
    : server_(std::move(server)) {}

SimulatedPrimaryNetwork::SimulatedPrimaryNetwork(SimulatedAdSettings settings)
    : server_(std::make_shared<SimulatedAdServer>(std::move(settings))) {}

void SimulatedPrimaryNetwork::Initialize(std::function<void()> onDone) {
    server_->Record("initialize primary");
    // Scheduled even with no delay, so onDone does not run inside Initialize.
    if (onDone) server_->Schedule(0, std::move(onDone));
}

void SimulatedPrimaryNetwork::SetRequestConfiguration(const RequestConfiguration& config) {
    server_->Record(std::string("configure child=") + (config.tagForChildDirectedTreatment ? "1" : "0") +
                    " rating=" + config.maxAdContentRating);
    static const std::array<std::string, 4> kRatings{"G", "PG", "T", "MA"};
    const auto& rating = config.maxAdContentRating;
    // A rating outside the list, such as "PG13", is logged but still passed on below. The
    // comparison is exact, so "pg" is unknown too; an empty rating is not logged.
    if (!rating.empty() && std::find(kRatings.begin(), kRatings.end(), rating) == kRatings.end()) {
        Log::Write("Ads: unknown maximum ad content rating \"" + rating + "\"");
    }
    server_->SetRequestConfiguration(config);
}

std::shared_ptr<BannerAd> SimulatedPrimaryNetwork::CreateBanner(const std::string& adUnitId, AdSize size,
                                                                AdPosition position) {
    server_->Record("create banner " + adUnitId + " " + ToString(size) + " " + ToString(position));
    // Destroyed banners leave the list here, when the next one is created. Appending afterwards
    // keeps the list oldest first.
    std::erase_if(banners_, [](const auto& banner) { return banner->IsDestroyed(); });
    banners_.push_back(std::make_shared<SimulatedBanner>(server_, adUnitId, size, position));
    return banners_.back();
}

std::shared_ptr<InterstitialAd> SimulatedPrimaryNetwork::CreateInterstitial(const std::string& adUnitId) {
    server_->Record("create interstitial " + adUnitId);
    return std::make_shared<SimulatedInterstitial>(server_, adUnitId);
}

std::shared_ptr<RewardedVideoAd> SimulatedPrimaryNetwork::RewardedVideo() {
    // Made on first use and then kept, so handlers attached to its events stay valid across loads
    // and shows.
    if (!rewardedVideo_) rewardedVideo_ = std::make_shared<SimulatedRewardedVideo>(server_);
    return rewardedVideo_;
}

std::vector<std::shared_ptr<SimulatedBanner>> SimulatedPrimaryNetwork::Banners() const {
    std::vector<std::shared_ptr<SimulatedBanner>> live;
    for (const auto& banner : banners_) {
        // A banner destroyed since the last CreateBanner is still in the list, so it is filtered
        // out here.
        if (!banner->IsDestroyed()) live.push_back(banner);
    }
    return live;
}

}  // namespace kg
