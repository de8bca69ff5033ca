#pragma once
#include "effects/DecorationEffect.h"

namespace kg {

// Makes a button breathe: an elastic ping-pong scale to 1.1 wide and high, 0.5 s a pass.
class ScaleBtnEffect : public DecorationEffect {
protected:
    Motion Describe() const override;
};

}  // namespace kg
