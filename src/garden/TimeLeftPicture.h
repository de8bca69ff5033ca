#pragma once
#include "platform/core/Component.h"

namespace kg {

// The countdown as a picture for children who cannot read digits yet: a bar of sand beside the
// time display that drains as the seconds go (its Image's fill), from the level's full time.
class TimeLeftPicture : public Component {
public:
    Ref<GameObject> fill;  // the Image whose fill amount is the share of time left

    void Update() override;
    // Idle while the bar shows the seconds the countdown holds.
    bool UpdateIsIdle() const override;
    // The share of the level's time left, 0 to 1.
    static float ShareLeft();

private:
    float shown_ = -1;
};

}  // namespace kg
