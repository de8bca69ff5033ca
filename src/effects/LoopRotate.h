#pragma once
#include "platform/core/Component.h"

namespace kg {

// Spins its object for ever: to -1080 degrees about z at 45 degrees a second (24 s a pass), then again.
class LoopRotate : public Component {
public:
    void Start() override;
};

}  // namespace kg
