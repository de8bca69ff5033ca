/*
 * Passes each listed layer pair to Physics2D when the component wakes, dropping fractions.
 */
#include "platform/physics/Physics2DSettings.h"

#include "platform/physics/Physics2D.h"

namespace kg {

void Physics2DSettings::Awake() {
    for (const Vector2& pair : ignoreLayerCollisions)
        Physics2D::IgnoreLayerCollision(static_cast<int>(pair.x), static_cast<int>(pair.y));
}

}  // namespace kg
