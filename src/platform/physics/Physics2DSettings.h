#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// Scene-level 2D physics settings, applied when the scene starts: pairs of layers whose
// objects pass through each other (fruit in the air, say, that must not knock each other away).
class Physics2DSettings : public Component {
public:
    std::vector<Vector2> ignoreLayerCollisions;  // (layer, layer) pairs

    void Awake() override;
};

}  // namespace kg
