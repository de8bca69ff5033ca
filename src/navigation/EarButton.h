#pragma once
#include "platform/core/Component.h"

namespace kg {

// The ear button, the same on every screen: a tap says the screen's instruction again (the
// AudioSource on the button's object). With `sayOnArrival` it also says it once when the screen
// opens, for a screen whose instruction is not spoken by another object already.
class EarButton : public Component {
public:
    bool sayOnArrival = false;

    void Start() override;
    void SayAgain();
};

}  // namespace kg
