#pragma once
#include "frames/TouchRay.h"

namespace kg {

// The touch ray of the running game: from the main camera through the screen point, against
// the 2D colliders of the loaded scenes; the nearest hit object wins.
class CameraTouchRay : public TouchRay {
public:
    Ref<GameObject> Hit(Vector3 screenPoint, float maxDistance) override;
};

}  // namespace kg
