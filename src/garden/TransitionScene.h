#pragma once
#include "platform/core/Component.h"

namespace kg {

class MenuManager;

// The short transition screen: after 0.4 s it arms the handlers the transition request asks
// for on the next scene load, clears the request and loads the requested scene.
class TransitionScene : public Component {
public:
    static constexpr const char* kFallbackScene = "GardenMap";  // when no scene was requested
    Ref<MenuManager> menus;  // the canvas's menus, which show the interstitial after the load

    void Start() override;
    Routine Transition();
};

}  // namespace kg
