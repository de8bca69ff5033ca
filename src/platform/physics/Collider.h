#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"

namespace kg {

class PhysicsWorld;

// Base of every collider: a shape on its object that the physics world (bodies, triggers,
// point queries, ray casts) and the pointer hit test use. The game is 2D, so every shape lies
// in the x-y plane, also the trigger volumes (BoxCollider): a volume is its outline seen by the
// camera. A collider takes part while it is enabled on an active object.
class Collider : public Component {
public:
    bool isTrigger = false;  // reports overlaps (enter and leave) instead of colliding

    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether the world point lies inside the shape where its object is now.
    bool OverlapPoint(Vector2 worldPoint) const { return OverlapPoint(worldPoint, 0); }
    // As OverlapPoint, with the shape grown to at least `minExtent` world units across each way
    // (finger-sized hit areas for small objects).
    bool OverlapPoint(Vector2 worldPoint, float minExtent) const;
    // World position of the shape centre.
    Vector2 WorldCenter() const;
    // Half sizes of the axis-aligned world box around the shape.
    Vector2 WorldHalfExtents() const;
    // The outline in the object's local space.
    virtual ColliderShape LocalShape() const = 0;
    // 2D colliders report overlaps to OnTriggerEnter2D/OnTriggerExit2D when the other one is 2D
    // too; any pair with a trigger volume reports to OnTriggerEnter/OnTriggerExit.
    virtual bool Is2D() const { return false; }

private:
    ShapePose Pose() const;
    std::weak_ptr<PhysicsWorld> world_;  // where it is registered while enabled
};

}  // namespace kg
