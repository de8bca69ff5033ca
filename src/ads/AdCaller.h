#pragma once
#include "ads/FirstAdNetwork.h"
#include "platform/core/Component.h"

namespace kg {

// An ad placement: each time its object is switched on (with the ads switch on) it shows one
// full-screen ad from its preferred network, falling back to the other one.
class AdCaller : public Component {
public:
    FirstAdNetwork preference = FirstAdNetwork::none;

    void OnEnable() override;
    // Primary interstitial, else primary rewarded video, else the secondary network.
    void AdmobAd();
    // Secondary network, else primary interstitial.
    void VideoNetworkAd();
    // Primary interstitial, else secondary network.
    void IronSourceAd();
    void LovinAd();
};

}  // namespace kg
