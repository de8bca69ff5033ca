#pragma once
#include "platform/core/Component.h"

namespace kg {

// The main menu controller: play leads to the activity selection.
class MainMenu : public Component {
public:
    void OnClickPlay();
};

}  // namespace kg
