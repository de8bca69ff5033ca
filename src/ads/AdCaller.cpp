/*
 * Shows a full-screen ad when its object is enabled, choosing the order of networks by preference.
 * Each method returns or ends after the first network that has something ready, so a call shows at
 * most one ad, and none when nothing is loaded.
 */
#include "ads/AdCaller.h"

#include "ads/PrimaryAdManager.h"
#include "platform/ads/SecondaryAdNetwork.h"
#include "platform/core/Engine.h"

namespace kg {
namespace {
SecondaryAdNetwork& VideoNetwork() { return Engine::Current().SecondaryAds(); }
}  // namespace

void AdCaller::OnEnable() {
    if (!PrimaryAdManager::EnableAds) return;
    if (preference == FirstAdNetwork::admob) AdmobAd();
    else if (preference == FirstAdNetwork::videonetwork) VideoNetworkAd();
}

void AdCaller::AdmobAd() {
    if (PrimaryAdManager::CheckAdmob()) {
        PrimaryAdManager::ShowAdmobAd();
        return;
    }
    if (PrimaryAdManager::HasRewardedAvailable()) {
        PrimaryAdManager::ShowRewardedAds();
        return;
    }
    // Neither primary format was ready. The request is for a later call; this one does not wait
    // and turns to the secondary network.
    PrimaryAdManager::RequestRewardBasedVideo();
    if (VideoNetwork().IsReady()) VideoNetwork().Show();
}

void AdCaller::VideoNetworkAd() {
    if (VideoNetwork().IsReady()) {
        VideoNetwork().Show();
        return;
    }
    if (PrimaryAdManager::HasInterstitialAvailable()) PrimaryAdManager::ShowInterstitialAd();
}

void AdCaller::IronSourceAd() {
    if (PrimaryAdManager::HasInterstitialAvailable()) {
        PrimaryAdManager::ShowInterstitialAd();
        return;
    }
    if (VideoNetwork().IsReady()) VideoNetwork().Show();
}

void AdCaller::LovinAd() { IronSourceAd(); }

}  // namespace kg
