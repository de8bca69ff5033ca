/*
 * Hands out the outline in unscaled local space with the offset already in each point, so code
 * reading `points` must not add `center` again.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/core/GameObject.h"

namespace kg {

std::vector<Vector2> PolygonCollider2D::LocalPoints() const {
    std::vector<Vector2> out;
    out.reserve(points.size());
    for (auto p : points) out.push_back(p + offset);
    return out;
}

ColliderShape PolygonCollider2D::LocalShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    s.center = offset;
    s.points = LocalPoints();
    return s;
}

}  // namespace kg
