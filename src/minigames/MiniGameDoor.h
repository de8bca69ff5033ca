#pragma once
#include <string>

#include "platform/core/Component.h"

namespace kg {

// A door into a mini game from a hub: remembers the hub, so that the loading scene after the
// game brings the child back here, and opens the game's start screen.
class MiniGameDoor : public Component {
public:
    std::string startScene = "TowerStartScreen";
    // What the door's button does.
    void Enter();
};

}  // namespace kg
