#pragma once
#include "platform/core/Component.h"
#include "platform/core/EventBinding.h"

namespace kg {

// A UI button: a tap on its object runs its bound operations while it is enabled and interactable.
class Button : public Component {
public:
    bool interactable = true;
    EventBinding onClick;
    // Runs the bound operations (what a tap does).
    void Click();
};

}  // namespace kg
