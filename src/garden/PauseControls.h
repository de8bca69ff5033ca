#pragma once
#include "platform/core/Component.h"

namespace kg {

// Pause and continue controls of a timed garden level: they stop and resume the countdown.
class PauseControls : public Component {
public:
    void StopTimer();
    void Continue();
};

}  // namespace kg
