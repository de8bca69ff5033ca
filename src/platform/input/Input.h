#pragma once
#include "platform/core/Math.h"
#include "platform/core/RunStatic.h"
#include "platform/input/KeyCode.h"

namespace kg {

// The pointer and keys as game code reads them, per frame. Mouse and touch are one pointer,
// button 0. "Down" and "Up" are true only in the frame the change happened.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Touches on the screen now: 1 while the pointer is held, else 0.
    static int touchCount();

    // Pointer position in screen pixels (origin at the lower left of the game view; z = 0).
    static inline RunStatic<Vector3> mousePosition;
};

}  // namespace kg
