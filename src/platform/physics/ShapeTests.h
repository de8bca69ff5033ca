#pragma once
#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"

namespace kg {

class Transform;

// Geometry of a collider's outline at a pose, shared by the colliders (live, from their
// transform) and the physics world (at the pose it last took in).
// `minExtent` grows a shape that is smaller than that (world units) to that size each way.
class ShapeTests {
public:
    static ShapePose PoseOf(const Transform& t);
    static bool Holds(const ColliderShape& shape, const ShapePose& pose, Vector2 worldPoint, float minExtent);
    static Vector2 Center(const ColliderShape& shape, const ShapePose& pose);
    static Vector2 HalfExtents(const ColliderShape& shape, const ShapePose& pose);
    // From the shape's local space to the world and back.
    static Vector2 ToWorld(const ShapePose& pose, Vector2 local);
    static Vector2 ToLocal(const ShapePose& pose, Vector2 world);
};

}  // namespace kg
