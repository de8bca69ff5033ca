#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace kg {

// What a touch ray hits: the object under a screen point, seen from the main camera, within
// `maxDistance` world units in front of it. Objects on the layer "Ignore Raycast" are not hit.
// Behind an interface so that the button logic can be driven by a scripted answer.
class TouchRay {
public:
    virtual ~TouchRay() = default;
    // Screen pixels with the origin at the lower left of the game view; null when nothing is hit.
    virtual Ref<GameObject> Hit(Vector3 screenPoint, float maxDistance) = 0;
};

}  // namespace kg
