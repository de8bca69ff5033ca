#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace kg {

// An outline of `points` (local units, shifted by `offset`, scaled and turned with the object).
// Any simple outline works, convex or not; fewer than three points is no shape.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points;

    ColliderShape LocalShape() const override;
    // The outline with the offset applied.
    std::vector<Vector2> LocalPoints() const;
};

}  // namespace kg
