#pragma once
#include "platform/physics/Collider2D.h"

namespace kg {

// A circle of `radius` (local units, scaled by the larger of the object's x and y scales) around `offset`.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    ColliderShape LocalShape() const override;
    float WorldRadius() const;
};

}  // namespace kg
