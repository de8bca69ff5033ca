#pragma once
#include <optional>

#include "platform/core/Math.h"
#include "platform/core/PointerEvent.h"
#include "platform/input/PointerHitTest.h"

namespace kg {

// Delivers one pointer's press, drag and release to the scene. Each step becomes one
// PointerEvent (one screen-to-world conversion, one hit test). A press goes to what lies under
// the pointer; drags and the release go to the object that was pressed, wherever the pointer is
// by then. World objects get the event in the pointer hooks of their components (toolkit
// buttons among them); a UI button clicks when press and release are both on it.
class PointerRouter {
public:
    PointerEvent Press(Vector2 screen);
    void Drag(Vector2 screen);
    PointerEvent Release(Vector2 screen);
    // The object the pointer went down on, while it is held.
    const Ref<GameObject>& Pressed() const { return pressed_.object; }

private:
    PointerHit pressed_;
};

}  // namespace kg
