#pragma once
// A test world with a finger: presses, drags and releases at world points, through the input
// system, as a child's finger would (one event per frame).
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "support/TestWorld.h"

namespace kg::test {

class FingerWorld : public TestWorld {
public:
    FingerWorld();
    void Press(Vector2 world);
    void MoveTo(Vector2 world);
    void Release(Vector2 world);
    void Tap(Vector2 world);
    // Presses at `from`, slides to `to` over a few frames, holds a moment, lets go there.
    void Drag(Vector2 from, Vector2 to);
    // A tap where a script would tap the object (UI elements at their rectangle's centre).
    void TapObject(const GameObject& go);
    void Back();
    static Vector2 At(const GameObject& go);
};

}  // namespace kg::test
