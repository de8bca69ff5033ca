#pragma once
#include "platform/physics/Collider2D.h"

namespace kg {

// A box of `size` (local units, scaled and turned with the object) around `offset`.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    ColliderShape LocalShape() const override;
};

}  // namespace kg
