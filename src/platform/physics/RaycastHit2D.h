#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace kg {

// Where a 2D ray met a collider. Tests false when nothing was hit.
struct RaycastHit2D {
    Ref<Collider> collider;
    Vector2 point;      // world point on the outline (the origin when it starts inside)
    Vector2 normal;     // outline normal there (against the ray when it starts inside)
    float distance = 0; // from the origin, in world units
    float fraction = 0; // distance as a fraction of the ray's length

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace kg
