#pragma once
#include "platform/core/Component.h"

namespace kg {

// Wiggles a button: turns it +5 degrees, then swings it between +5 and -5 at 45 degrees a second.
class ButtonEffect : public Component {
public:
    void Start() override;
};

}  // namespace kg
