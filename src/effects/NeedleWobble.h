#pragma once
#include "effects/DecorationEffect.h"

namespace kg {

// Swings a needle: -5 degrees at once, then between -5 and +5, 0.7 s a pass.
class NeedleWobble : public DecorationEffect {
protected:
    Motion Describe() const override;
};

}  // namespace kg
