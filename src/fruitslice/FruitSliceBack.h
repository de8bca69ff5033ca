#pragma once
#include "platform/core/Component.h"

namespace kg {

// The back key in the fruit slicing game: on the tutorial it starts the game as the tutorial's
// play control does; anywhere else it leaves for the activity selection.
class FruitSliceBack : public Component {
public:
    void Update() override;
    // Its Update only answers the back key.
    bool UpdateIsIdle() const override { return true; }
};

}  // namespace kg
