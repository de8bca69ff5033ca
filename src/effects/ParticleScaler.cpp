#include "effects/ParticleScaler.h"

#include "platform/core/GameObject.h"
#include "platform/core/VisualChanges.h"
#include "platform/render/TrailRenderer.h"

namespace kg {

void ParticleScaler::ScaleTrailRenderers(float scaleFactor) {
    for (auto& trail : Owner()->GetComponentsInChildren<TrailRenderer>()) {
        trail->startWidth *= scaleFactor;
        trail->endWidth *= scaleFactor;
    }
    VisualChanges::Mark();
}

}  // namespace kg
