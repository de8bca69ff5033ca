#pragma once
#include "platform/core/Component.h"

namespace kg {

// Operations that animation events of its object call by name.
class AnimEvents : public Component {
public:
    // Destroys its own object (at the end of the frame).
    void SelfDestroy();
};

}  // namespace kg
