#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// Base of the 2D colliders: a shape on its object, in the object's local space, that pointer
// hit tests (and later the 2D physics bodies) use. A trigger takes part in hit tests too.
class Collider2D : public Component {
public:
    Vector2 offset;          // shape centre in the object's local space
    bool isTrigger = false;  // reports overlaps instead of colliding (used by the physics step)

    // Whether the world point lies inside the shape.
    bool OverlapPoint(Vector2 worldPoint) const { return OverlapPoint(worldPoint, 0); }
    // As OverlapPoint, with the shape grown to at least `minExtent` world units across each way
    // (finger-sized hit areas for small objects).
    virtual bool OverlapPoint(Vector2 worldPoint, float minExtent) const = 0;
    // World position of the shape centre.
    Vector2 WorldCenter() const;
    // Half sizes of the axis-aligned world box around the shape.
    virtual Vector2 WorldHalfExtents() const = 0;
};

}  // namespace kg
