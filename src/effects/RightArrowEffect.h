#pragma once
#include "effects/DecorationEffect.h"

namespace kg {

// Bobs its object left: a ping-pong move of -0.2 on x (to z 0), 0.5 s a pass. The celebration's
// "next" arrow gets one when it has landed.
class RightArrowEffect : public DecorationEffect {
protected:
    Motion Describe() const override;
};

}  // namespace kg
