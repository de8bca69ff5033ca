#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace kg {

class Button;

// What lies under the pointer. The render server's items that take taps answer, topmost first:
// a UI element that takes taps wins over the world. In the world, colliders decide where an
// object has one; an object without one is hit where its visuals take taps, when something on
// it handles the pointer (a toolkit button, a drag); other pictures let taps through. Among the
// world objects under the point the topmost in the drawing order wins.
// Small targets count as at least a finger wide; a point truly inside a target beats one that
// only reaches it through that margin.
struct PointerHit {
    Ref<GameObject> object;
    bool ui = false;
    Ref<Button> button;  // UI: the enabled button of the element or of its nearest ancestor with one

    explicit operator bool() const { return static_cast<bool>(object); }
};

class PointerHitTest {
public:
    // `screen`: pixels of the game view, origin at the lower left.
    static PointerHit At(Vector2 screen);
    static PointerHit AtWorld(Vector2 world);
};

}  // namespace kg
