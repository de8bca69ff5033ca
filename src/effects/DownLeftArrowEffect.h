#pragma once
#include "effects/DecorationEffect.h"

namespace kg {

// Bobs its object down-left: a ping-pong move of 0.2 on x and y (to z 0), 0.5 s a pass.
class DownLeftArrowEffect : public DecorationEffect {
protected:
    Motion Describe() const override;
};

}  // namespace kg
