#pragma once
#include "effects/DecorationEffect.h"

namespace kg {

// Turns its object once, slowly and far: +5 degrees at once, then to -15000 degrees at 20 a second.
class Rotation : public DecorationEffect {
protected:
    Motion Describe() const override;
};

}  // namespace kg
