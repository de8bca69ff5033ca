#pragma once
#include "platform/physics/Collider2D.h"

namespace kg {

// A circle of `radius` (local units, scaled by the larger of the object's x and y scales) around `offset`.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    using Collider2D::OverlapPoint;
    bool OverlapPoint(Vector2 worldPoint, float minExtent) const override;
    Vector2 WorldHalfExtents() const override;
    float WorldRadius() const;
};

}  // namespace kg
