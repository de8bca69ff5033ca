#pragma once
#include "platform/core/Component.h"

namespace kg {

// A trigger around the play area: whatever leaves it (fruit, bombs, pieces) is destroyed.
class FruitDestroyer : public Component {
public:
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace kg
