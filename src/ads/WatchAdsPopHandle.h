#pragma once
#include "platform/core/Component.h"

namespace kg {

// An unlock overlay, laid over an item's button (its parent). Its object name is the item's
// unlock key in the preference store: 0 or absent keeps the parent's button switched off,
// anything else removes the overlay. The overlay's own button opens the watch-video pop-up.
class WatchAdsPopHandle : public Component {
public:
    void OnEnable() override;
    // Unlocks for good: stores 1, switches the parent's button on, removes the overlay.
    void OnCompleteVideoWatches();

private:
    // Switches each kind of button the overlay carries on its parent too (UI, sprite toolkit).
    void SwitchParentButtons(bool on);
};

}  // namespace kg
