#pragma once
#include "platform/core/Component.h"

namespace kg {

// Resizes the trails of an effect together with the effect.
class ParticleScaler : public Component {
public:
    // Multiplies the start and end widths of every trail on its object and its (active) children.
    void ScaleTrailRenderers(float scaleFactor);
};

}  // namespace kg
