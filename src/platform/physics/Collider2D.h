#pragma once
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsMaterial2D.h"

namespace kg {

// Base of the 2D colliders (box, circle, polygon): shapes around `offset` in the object's
// local space. Overlaps between two of them report to the 2D trigger hooks.
class Collider2D : public Collider {
public:
    Vector2 offset;  // shape centre in the object's local space
    PhysicsMaterial2D sharedMaterial;  // friction and bounce against other colliders

    bool Is2D() const override { return true; }
};

}  // namespace kg
