#pragma once
#include <limits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit2D.h"

namespace kg {

class Collider;

// Queries and settings of the 2D physics world of the running engine (see PhysicsWorld).
// Queries see the colliders where the world last took them in: at the end of the previous
// frame, or after the bodies' last step. Triggers are found too.
class Physics2D {
public:
    // Layer that pointer hits and queries skip by default.
    static constexpr int kIgnoreRaycastLayer = LayerMask::kIgnoreRaycast;
    static constexpr int kDefaultRaycastLayers = LayerMask::kDefaultRaycastLayers;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The first collider (in joining order) that holds the point; null when none.
    static Ref<Collider> OverlapPoint(Vector2 worldPoint, int layerMask = kDefaultRaycastLayers);
    // Every such collider. `minExtent` grows shapes smaller than that to that size (finger-sized hits).
    static std::vector<Ref<Collider>> OverlapPointAll(Vector2 worldPoint, int layerMask = kDefaultRaycastLayers,
                                                      float minExtent = 0);
    // The nearest collider on the ray from `origin` along `direction` within `distance`.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = kDefaultRaycastLayers);
    // Every collider on it, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                int layerMask = kDefaultRaycastLayers);

    // World units per second squared; (0, -9.81) unless changed.
    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    // Objects on the two layers pass through each other (or collide again with `ignore` false).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Takes every object's current pose into the world now instead of at the end of the frame.
    static void SyncTransforms();
};

}  // namespace kg
