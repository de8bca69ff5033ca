#pragma once

namespace kg {

// Registers the ad layer: placements, rewarded-video unlocks, toasts and the remote ads switch; called once by RegisterGame().
void RegisterAds();

}  // namespace kg
