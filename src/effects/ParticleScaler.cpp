/*
 * Rescales trail widths in place, so calls multiply up: a factor of 2 followed by 0.5 gives the
 * first widths back.
 */
#include "effects/ParticleScaler.h"

#include "platform/core/GameObject.h"
#include "platform/render/TrailRenderer.h"

namespace kg {

void ParticleScaler::ScaleTrailRenderers(float scaleFactor) {
    for (auto& trail : Owner()->GetComponentsInChildren<TrailRenderer>()) {
        trail->SetStartWidth(trail->GetStartWidth() * scaleFactor);
        trail->SetEndWidth(trail->GetEndWidth() * scaleFactor);
    }
}

}  // namespace kg
