/*
 * Picks a full-screen ad by asking each network in turn whether one is ready and showing the first
 * that is. For the primary interstitial the question also starts a new load when none is ready, so
 * a miss now prepares a later placement.
 */
#include "ads/AdCaller.h"

#include "ads/AdmobIntilization.h"
#include "platform/ads/SecondaryAdNetwork.h"
#include "platform/core/Engine.h"

namespace kg {
namespace {
SecondaryAdNetwork& VideoNetwork() { return Engine::Current().SecondaryAds(); }
}  // namespace

void AdCaller::OnEnable() {
    // The ads switch is tested here only; the methods below do not test it when called directly.
    if (!AdmobIntilization::EnableAds) return;
    if (preference == Adspref::admob) AdmobAd();
    else if (preference == Adspref::videonetwork) VideoNetworkAd();
}

void AdCaller::AdmobAd() {
    if (AdmobIntilization::CheckAdmob()) {
        AdmobIntilization::ShowAbMobAd();
        return;
    }
    if (AdmobIntilization::HasRewardedAvaiable()) {
        AdmobIntilization::ShowRewardedAds();
        return;
    }
    // This load is for a later call; the present one goes on to the secondary network.
    AdmobIntilization::RequestRewardBasedVideo();
    if (VideoNetwork().IsReady()) VideoNetwork().Show();
}

void AdCaller::VideoNetworkAd() {
    if (VideoNetwork().IsReady()) {
        VideoNetwork().Show();
        return;
    }
    if (AdmobIntilization::HasAdmobInterstialAvaible()) AdmobIntilization::ShowInterstialAd();
}

void AdCaller::IronSourceAd() {
    if (AdmobIntilization::HasAdmobInterstialAvaible()) {
        AdmobIntilization::ShowInterstialAd();
        return;
    }
    if (VideoNetwork().IsReady()) VideoNetwork().Show();
}

void AdCaller::LovinAd() { IronSourceAd(); }

}  // namespace kg
