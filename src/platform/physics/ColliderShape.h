#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace kg {

// A collider's outline in its object's local space (before the object's scale and turn):
// what the physics world builds its bodies' shapes from.
struct ColliderShape {
    enum class Kind { Box, Circle, Polygon };
    Kind kind = Kind::Box;
    Vector2 center;               // box and circle centre
    Vector2 size{1, 1};           // box: full width and height
    float radius = 0.5f;          // circle
    std::vector<Vector2> points;  // polygon outline, in order (either winding)

    bool operator==(const ColliderShape&) const = default;
};

// Where a shape sits in the world: its object's position, turn (radians) and scale.
struct ShapePose {
    Vector2 position;
    float angle = 0;
    Vector2 scale{1, 1};

    bool operator==(const ShapePose&) const = default;
};

}  // namespace kg
