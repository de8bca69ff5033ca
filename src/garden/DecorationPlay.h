#pragma once
#include "platform/core/Component.h"

namespace kg {

// A decoration level's play: shows the level's choice in every slot, and finishes the level
// when the child says the garden is done.
class DecorationPlay : public Component {
public:
    void Start() override;
    void ShowSlots();
    void Done();

private:
    bool done_ = false;
};

}  // namespace kg
