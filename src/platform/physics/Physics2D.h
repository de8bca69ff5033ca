#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kg {

class Collider2D;

// Point queries against the 2D colliders of the loaded scenes.
class Physics2D {
public:
    // Layer that pointer hits and point queries skip.
    static constexpr int kIgnoreRaycastLayer = 2;
    // The first enabled collider of an active object that contains the point; null when none.
    static Ref<Collider2D> OverlapPoint(Vector2 worldPoint);
    // Every such collider, in scene order.
    static std::vector<Ref<Collider2D>> OverlapPointAll(Vector2 worldPoint);
};

}  // namespace kg
