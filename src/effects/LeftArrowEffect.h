#pragma once
#include "effects/DecorationEffect.h"

namespace kg {

// Bobs its object right (it points left): a ping-pong move of +0.2 on x (to z 0), 0.5 s a pass.
class LeftArrowEffect : public DecorationEffect {
protected:
    Motion Describe() const override;
};

}  // namespace kg
