#pragma once
#include "minigames/Notification.h"
#include "minigames/TapToPlace.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// A hold controller: lifts its sprite (sorting order 50) and pauses its tweens while pressed.
// Only the basket of "MiniGame1" (named "baskit") moves: along x within -4..4, at y -2.43. In
// "workingScene" letting go of a "toy" hides the "ind" sprite. It raises no release flag.
// Tap-then-tap moves the basket to the tapped x.
class dg : public Component {
public:
    static constexpr float kBasketY = -2.43f;
    static constexpr float kBasketReach = 4.0f;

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
    bool IsBasket() const;
    void Hold(Vector3 pointerWorld);
    void Follow(Vector3 pointerWorld);
    void Let();
    Routine Fly(Vector3 target);
    TapToPlace tap_;
    bool flying_ = false;
};

}  // namespace kg
