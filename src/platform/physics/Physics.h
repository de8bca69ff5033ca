#pragma once
#include <limits>

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Ray.h"

namespace kg {

// Ray casts in 3D terms for a 2D game: the shapes lie in the x-y plane, so a ray from the
// camera hits the colliders under the point where it crosses that plane; of those, the one
// nearest the camera (smallest z, then the later joined) is the hit. A ray that runs in the
// plane is a 2D ray cast.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The ray from the main camera through a screen point (pixels, lower-left origin).
    static Ray ScreenPointToRay(Vector2 screen);
    // Whether the ray meets a collider within `maxDistance` on the layers of `layerMask`; `hit` tells which.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers);
};

}  // namespace kg
