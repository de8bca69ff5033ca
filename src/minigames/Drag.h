#pragma once
#include "minigames/Notification.h"
#include "minigames/TapToPlace.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// The general drag controller: the object follows the finger (x, y and z) and, on release,
// snaps back to where it was picked up and raises the release flag that drop targets wait for.
// While held, its sprite draws at sorting order 20. A tap, then a tap where it belongs, does
// the same as a drag there (see TapToPlace).
class Drag : public Component {
public:
    Vector3 offset;
    Vector3 _old_position;
    int _MyOldLayer = 0;
    Notification ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    void OnMouseDown(const PointerEvent& e) override;
    void OnMouseDrag(const PointerEvent& e) override;
    void OnMouseUp(const PointerEvent& e) override;
    void Update() override;
    // Its Update only answers a press or release that just came.
    bool UpdateIsIdle() const override { return true; }

private:
    void Hold(Vector3 pointerWorld);
    void Let();
    Routine Fly(Vector3 target);
    TapToPlace tap_;
    bool flying_ = false;
};

}  // namespace kg
