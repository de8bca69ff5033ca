#pragma once
#include "platform/core/Component.h"

namespace kg {

// The loading scene after a mini game: turns the screen back to landscape and, after a short
// wait, returns the child to the scene the mini game was entered from.
class MiniGameReturn : public Component {
public:
    float delay = 1.5f;  // seconds of the loading picture
    void Awake() override;
    void Start() override;
    Routine GoBack();
};

}  // namespace kg
