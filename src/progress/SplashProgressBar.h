#pragma once
#include "platform/core/Component.h"

namespace kg {

// Fills the splash's progress bar (the Image on its object) from empty to full over
// `seconds`, so the wait before the title shows how much is left.
class SplashProgressBar : public Component {
public:
    float seconds = 5.05f;
    void Start() override;
    void Update() override;
    // Idle once the bar shows its full length (or has no image).
    bool UpdateIsIdle() const override;

private:
    double startedAt_ = 0;
};

}  // namespace kg
