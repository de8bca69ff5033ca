/*
 * Casts a physics ray through a screen point and returns the object whose collider it hits, or an
 * empty reference when nothing lies within the distance.
 */
#include "tower/CameraTouchRay.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace kg {

Ref<GameObject> CameraTouchRay::Hit(Vector3 screenPoint, float maxDistance) {
    const Ray ray = Physics::ScreenPointToRay({screenPoint.x, screenPoint.y});
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, maxDistance, LayerMask::kDefaultRaycastLayers)) return {};
    return hit.collider->gameObject();
}

}  // namespace kg
