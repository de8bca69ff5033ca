#pragma once
#include "platform/core/Component.h"

namespace kg {

// Bobs its object down: a ping-pong move of 0.2 on y (to z 0), 0.5 s a pass.
class DownArrowEffect : public Component {
public:
    void Start() override;
};

}  // namespace kg
