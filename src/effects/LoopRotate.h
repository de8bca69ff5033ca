#pragma once
#include "effects/DecorationEffect.h"

namespace kg {

// Spins its object for ever: to -1080 degrees about z at 45 degrees a second (24 s a pass), then again.
class LoopRotate : public DecorationEffect {
protected:
    Motion Describe() const override;
};

}  // namespace kg
