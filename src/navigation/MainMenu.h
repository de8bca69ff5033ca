#pragma once
#include "celebration/SceneFinish.h"
#include "platform/core/Component.h"

namespace kg {

// The main menu controller: play leads to the activity selection.
class MainMenu : public Component, public CelebratesFinish {
public:
    void OnClickPlay();
};

}  // namespace kg
