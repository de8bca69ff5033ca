/*
 * Carries the local offset through the object's transform, or returns it unchanged without an
 * owner.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/GameObject.h"

namespace kg {

Vector2 Collider2D::WorldCenter() const {
    if (!Owner()) return offset;
    Vector3 c = transform().TransformPoint({offset.x, offset.y, 0});
    return {c.x, c.y};
}

}  // namespace kg
