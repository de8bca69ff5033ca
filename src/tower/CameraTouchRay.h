#pragma once
#include "tower/TouchRay.h"

namespace kg {

// The touch ray of the running game: the physics ray from the main camera through the screen
// point, on every layer but "Ignore Raycast"; the nearest hit object wins.
class CameraTouchRay : public TouchRay {
public:
    Ref<GameObject> Hit(Vector3 screenPoint, float maxDistance) override;
};

}  // namespace kg
