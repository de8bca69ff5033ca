#pragma once
#include "effects/DecorationEffect.h"

namespace kg {

// Wiggles a button: turns it +5 degrees, then swings it between +5 and -5 at 45 degrees a second.
class ButtonEffect : public DecorationEffect {
protected:
    Motion Describe() const override;
};

}  // namespace kg
