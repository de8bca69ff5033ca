/*
 * Derives a panel's scale and opacity purely from its Animator's flag and time in state, keeping
 * nothing between calls.
 */
#include "platform/render/PanelAnimation.h"

#include <algorithm>

#include "platform/render/Animator.h"

namespace kg {
namespace {
constexpr float kClosedScale = 0.7f;

// Runs from 0 to 1 but overshoots to about 1.1 on the way, so an opening panel briefly reaches
// scale 1.03.
float EaseOutBack(float t) {
    const float s = 1.70158f, u = t - 1;
    return 1 + u * u * ((s + 1) * u + s);
}
}  // namespace

PanelLook PanelAnimation::Evaluate(const Animator& animator) {
    PanelLook look;
    if (!animator.HasBool("IsOpen")) return look;
    const float t = static_cast<float>(std::clamp(animator.StateRealTime() / kSeconds, 0.0, 1.0));
    look.animating = t < 1;
    if (animator.GetBool("IsOpen")) {
        look.scale = kClosedScale + (1 - kClosedScale) * EaseOutBack(t);
        look.alpha = t;
    } else {
        look.scale = 1 - (1 - kClosedScale) * t * t;
        look.alpha = 1 - t;
    }
    return look;
}

}  // namespace kg
