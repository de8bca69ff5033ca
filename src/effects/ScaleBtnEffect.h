#pragma once
#include "platform/core/Component.h"

namespace kg {

// Makes a button breathe: an elastic ping-pong scale to 1.1 wide and high, 0.5 s a pass.
class ScaleBtnEffect : public Component {
public:
    void Start() override;
};

}  // namespace kg
