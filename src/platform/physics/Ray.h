#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace kg {

// A half line from `origin` along `direction` (any length; it is normalised where needed).
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
};

// Where a ray met a collider. Tests false when nothing was hit.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace kg
