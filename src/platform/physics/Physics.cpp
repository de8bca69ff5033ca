/*
 * Reduces 3D ray casts to queries in the x-y plane. A ray parallel to the plane becomes a 2D ray
 * cast; another is crossed with z = 0, and the colliders under that point compete by distance
 * along the ray.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace kg {

Ray Physics::ScreenPointToRay(Vector2 screen) {
    const Camera* cam = Camera::main();
    const Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {{w.x, w.y, cam->Center().z}, {0, 0, 1}};
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    // Cleared first so a miss leaves no stale hit and the `!hit` test below starts empty.
    hit = {};
    const Vector3 d = ray.direction;
    const float len = d.Length();
    if (len < 1e-9f) return false;
    // With unit length, the distances below are world units whatever length the caller's direction
    // had.
    const Vector3 unit = d * (1 / len);
    if (std::fabs(unit.z) < 1e-6f) {  // along the plane
        auto h = Physics2D::Raycast({ray.origin.x, ray.origin.y}, {unit.x, unit.y}, maxDistance, layerMask);
        if (!h) return false;
        hit.collider = h.collider;
        hit.point = {h.point.x, h.point.y, ray.origin.z};
        hit.distance = h.distance;
        return true;
    }
    const float toPlane = -ray.origin.z / unit.z;
    if (toPlane < 0) return false;  // the plane is behind the ray
    const Vector3 cross = ray.origin + unit * toPlane;
    for (auto& c : Physics2D::OverlapPointAll({cross.x, cross.y}, layerMask)) {
        const float z = c->transform().Position().z;
        // From z = -10 looking along +z, a collider at z = -2 lies 8 away and beats one at z = 5,
        // which lies 15 away.
        const float along = (z - ray.origin.z) / unit.z;
        if (along < 0 || along > maxDistance) continue;
        // With `<=`, the later of two equally distant colliders wins.
        if (!hit || along <= hit.distance) {
            hit.collider = c;
            hit.point = {cross.x, cross.y, z};
            hit.distance = along;
        }
    }
    return static_cast<bool>(hit);
}

}  // namespace kg
