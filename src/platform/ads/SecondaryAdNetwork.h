#pragma once
#include <functional>
#include <string>

#include "platform/ads/AdTypes.h"

namespace kg {

// The secondary ad network: videos by placement, with a result callback.
// An empty placement id means the default placement.
class SecondaryAdNetwork {
public:
    virtual ~SecondaryAdNetwork() = default;

    // Starts the network for the game id; ads become ready some time later.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    // Whether Initialize was called.
    virtual bool IsInitialized() const = 0;
    // Whether an ad can be shown now for the placement.
    virtual bool IsReady(const std::string& placementId = "") = 0;
    // Shows an ad; onResult gets Finished, Skipped or Failed (also when nothing was ready).
    virtual void Show(const std::string& placementId = "",
                      std::function<void(ShowResult)> onResult = {}) = 0;
};

}  // namespace kg
