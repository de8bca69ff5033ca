/*
 * Flattens the box by dropping z from its centre and size; the base class applies the object's
 * pose.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/GameObject.h"

namespace kg {

ColliderShape BoxCollider::LocalShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = {center.x, center.y};
    s.size = {size.x, size.y};
    return s;
}

}  // namespace kg
