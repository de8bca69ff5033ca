#pragma once
#include "platform/core/Component.h"
#include "platform/core/EventBinding.h"

namespace kg {

// Runs bound operations on its first frame, after an optional delay in seconds: how a scene
// starts an entry animation or any other operation that nothing else calls.
class CallOnStart : public Component {
public:
    EventBinding calls;
    float delay = 0;
    void Start() override;
    Routine Run();
};

}  // namespace kg
