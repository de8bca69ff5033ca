#pragma once
#include "platform/core/Component.h"

namespace kg {

struct ConfigAnswer;

// The remote ads switch: on its first frame it fetches the remote configuration, turns ads on
// only when a fresh answer says "Ads_Enable": true, and then loads "SplashScene". The service
// always answers (fresh, cached or defaults, within its timeout), so start-up never hangs.
class RemoteAdsSwitch : public Component {
public:
    bool dataFetchDone = false;

    void Start() override;
    // Fetches, waits frame by frame for the answer, then loads "SplashScene".
    Routine FetchAndContinue();
    // Sets the ads switch from the answer's origin: only a fresh answer can turn ads on.
    void ApplyRemoteSettings(const ConfigAnswer& answer);
};

}  // namespace kg
