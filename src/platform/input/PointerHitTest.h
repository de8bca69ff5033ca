#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace kg {

class Button;

// What lies under the pointer: the topmost UI element that takes the pointer (an Image with
// raycastTarget, or a Button), else the topmost world object whose 2D collider holds the point
// (a toolkit button without a collider: its sprite's rectangle).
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
