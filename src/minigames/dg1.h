#pragma once
#include "minigames/Notification.h"
#include "minigames/TapToPlace.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// A drag controller that moves its sprite in the plane z = 0 and, on release, bounces it back to
// where it stood on its first frame (1 s, ease-out bounce) and raises the release flag. While
// held, its tweens pause and it draws at sorting order 50. In "MiniGame2" a piece named with one
// digit punch-rotates the object tagged "g" and that digit when pressed. Tap-then-tap works too.
class dg1 : public Component {
public:
    Vector3 offset;
    Vector3 myPos;
    int Sortorder = 0;
    Notification ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    void Start() override;
    void OnMouseDown(const PointerEvent& e) override;
    void OnMouseDrag(const PointerEvent& e) override;
    void OnMouseUp(const PointerEvent& e) override;
    void Update() override;
    // Its Update only answers a press or release that just came.
    bool UpdateIsIdle() const override { return true; }

private:
    void Hold(Vector3 pointerWorld);
    void Follow(Vector3 pointerWorld);
    void Let();
    Routine Fly(Vector3 target);
    TapToPlace tap_;
    bool flying_ = false;
};

}  // namespace kg
