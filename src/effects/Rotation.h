#pragma once
#include "platform/core/Component.h"

namespace kg {

// Turns its object once, slowly and far: +5 degrees at once, then to -15000 degrees at 20 a second.
class Rotation : public Component {
public:
    void Start() override;
};

}  // namespace kg
