#pragma once
#include "platform/core/Component.h"

namespace kg {

// An unlock overlay, laid over an item's button (its parent). Its object name is the item's
// unlock key in the preference store: 0 or absent keeps the parent's button switched off,
// anything else removes the overlay. The overlay's own button opens the watch-video pop-up.
// Unlocked by a video, the moment shows: the lock flies away with a chime and a sparkle and the
// entry wobbles to invite a tap.
// With `useOnUnlock` the item is used at once when the video pays (its button is clicked: a
// sticker goes straight onto the board).
class WatchAdsPopHandle : public Component {
public:
    bool useOnUnlock = false;

    void OnEnable() override;
    // Unlocks for good: stores 1, switches the parent's button on, shows the unlock moment and
    // removes the overlay once its lock has flown away.
    void OnCompleteVideoWatches();

    static constexpr const char* kSparkleTemplate = "UnlockSparkle";
    static constexpr float kFlySeconds = 0.7f;
    static constexpr float kWobbleSeconds = 1.2f;
    static constexpr double kSparkleSeconds = 1.5;

private:
    void Unlock();
    void ShowUnlockMoment();
    // Switches each kind of button the overlay carries on its parent too (UI, sprite toolkit).
    void SwitchParentButtons(bool on);
};

}  // namespace kg
