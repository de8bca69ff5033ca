#pragma once
#include "effects/DecorationEffect.h"

namespace kg {

// Wobbles its object like jelly: first squeezes it to 0.9 wide (0.3 s, elastic, ping-pong); when
// that pass completes, scaleeffect takes over with 0.9 high (0.8 s, elastic, ping-pong).
class JellyEffect : public DecorationEffect {
public:
    // The second wobble; the first one's completion calls it by name.
    void scaleeffect();

protected:
    Motion Describe() const override;
};

}  // namespace kg
