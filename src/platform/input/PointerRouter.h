#pragma once
#include "platform/core/Math.h"
#include "platform/input/PointerHitTest.h"

namespace kg {

// Delivers one pointer's press, drag and release to the scene. A press goes to what lies under
// the pointer; drags and the release go to the object that was pressed, wherever the pointer is
// by then. World objects get OnMouseDown/OnMouseDrag/OnMouseUp on their components (and their
// toolkit buttons Press/Release); a UI button clicks when press and release are both on it.
class PointerRouter {
public:
    void Press(Vector2 screen);
    void Drag();
    void Release(Vector2 screen);
    // The object the pointer went down on, while it is held.
    const Ref<GameObject>& Pressed() const { return pressed_.object; }

private:
    PointerHit pressed_;
};

}  // namespace kg
