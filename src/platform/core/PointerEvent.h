#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kg {

class GameObject;

// One step of a pointer gesture, as the scene's pointer hooks receive it. The input system
// makes it once per step: the world point and the object under the pointer come from one
// conversion and one hit test, so no hook needs to read the pointer again.
struct PointerEvent {
    enum class Phase { Down, Drag, Up };
    Phase phase = Phase::Down;
    int finger = 0;        // which finger (0: the first one, or the mouse)
    Vector2 screen;        // pixels of the game view, origin at its lower left
    Vector3 world;         // the screen point at depth 0 through the main camera (z = 0)
    Ref<GameObject> over;  // what lies under the pointer now (null: nothing that takes taps)
    bool ui = false;       // `over` is a UI element
};

}  // namespace kg
