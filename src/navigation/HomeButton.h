#pragma once
#include "platform/core/Component.h"

namespace kg {

// A home control that leads to the activity selection.
class HomeButton : public Component {
public:
    void LoadSelection();
};

}  // namespace kg
