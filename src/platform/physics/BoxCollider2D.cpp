/*
 * Describes the box in unscaled local units, because Collider applies the object's pose itself.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/core/GameObject.h"

namespace kg {

ColliderShape BoxCollider2D::LocalShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = offset;
    s.size = size;
    return s;
}

}  // namespace kg
