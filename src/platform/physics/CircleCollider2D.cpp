/*
 * Describes the circle in local units and derives its world radius from the object's scale.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace kg {

float CircleCollider2D::WorldRadius() const {
    // Absolute values keep a mirrored object's radius positive: radius 0.5 at scale (2, -3) gives
    // 1.5.
    if (!Owner()) return std::fabs(radius);
    const Vector3 s = transform().LossyScale();
    return std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
}

ColliderShape CircleCollider2D::LocalShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.center = offset;
    s.radius = radius;
    return s;
}

}  // namespace kg
