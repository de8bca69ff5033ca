#pragma once
#include "platform/core/Component.h"

namespace kg {

// The short transition screen: after 0.4 s it arms the handlers the transition request asks
// for on the next scene load, clears the request and loads the requested scene.
class TransitionScene : public Component {
public:
    static constexpr const char* kFallbackScene = "GardenMap";  // when no scene was requested

    void Start() override;
    Routine Transition();
};

}  // namespace kg
