#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace kg {

float CircleCollider2D::WorldRadius() const {
    if (!Owner()) return std::fabs(radius);
    const Vector3 s = transform().LossyScale();
    return std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 p, float minExtent) const {
    if (!Owner()) return false;
    const float r = std::max(WorldRadius(), minExtent * 0.5f);
    const Vector2 d = p - WorldCenter();
    return d.x * d.x + d.y * d.y <= r * r;
}

Vector2 CircleCollider2D::WorldHalfExtents() const {
    const float r = WorldRadius();
    return {r, r};
}

}  // namespace kg
