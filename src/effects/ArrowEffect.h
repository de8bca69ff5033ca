#pragma once
#include "effects/DecorationEffect.h"

namespace kg {

// Pulses its object's width: from its first frame, a linear ping-pong scale of x to 0.98 at 0.1 a second.
class ArrowEffect : public DecorationEffect {
protected:
    Motion Describe() const override;
};

}  // namespace kg
