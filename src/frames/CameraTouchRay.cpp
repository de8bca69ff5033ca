/*
 * Turns a screen point into a world point, gathers the 2D colliders under it and picks the nearest
 * one in front of the camera, measured along z alone.
 */
#include "frames/CameraTouchRay.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace kg {

Ref<GameObject> CameraTouchRay::Hit(Vector3 screenPoint, float maxDistance) {
    Camera* camera = Camera::main();
    const Vector3 world = camera->ScreenToWorldPoint(screenPoint);
    const float cameraZ = camera->Owner() ? camera->transform().Position().z : -10.0f;
    Ref<GameObject> best;
    float bestDistance = maxDistance;
    for (auto& collider : Physics2D::OverlapPointAll({world.x, world.y})) {
        const float distance = collider->transform().Position().z - cameraZ;
        // With the camera at z -10, a collider at z 2 is 12 away, and one at z -11 gives -1 and is
        // behind it.
        if (distance < 0 || distance > bestDistance) continue;
        // The test for no hit yet lets a collider at exactly maxDistance count; on a tie the
        // earlier one stays.
        if (!best || distance < bestDistance) {
            best = collider->gameObject();
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace kg
