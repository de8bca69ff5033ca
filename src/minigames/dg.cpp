/*
 * Reports presses, drags and releases as notifications, and moves its object only when that is
 * "baskit" in the scene "MiniGame1". Hold and Let frame both a drag and a tap flight: Hold lifts
 * the sprite to order 50 and pauses the object's tweens, and Let undoes both. While flying_ is
 * set, pointer events are ignored.
 */
#include "minigames/dg.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace kg {

void dg::Start() {
    myPos = transform().LocalPosition();
    // Let restores this order, the one found at the start, not the one at pick-up.
    if (auto sprite = GetComponent<SpriteRenderer>()) Sortorder = sprite->GetSortingOrder();
}

bool dg::IsBasket() const {
    return SceneManager::GetActiveScene().name() == "MiniGame1" && Owner()->name() == "baskit";
}

void dg::OnMouseDown(const PointerEvent& e) {
    if (flying_) return;
    const Vector3 p = e.world;
    tap_.Press(*this, p);
    Hold(p);
}

void dg::Hold(Vector3 p) {
    offset = transform().Position() - p;
    if (auto sprite = GetComponent<SpriteRenderer>()) sprite->SetSortingOrder(50);
    Tween::Pause(*Owner());
    ActionDownEvent.Raise();
}

void dg::OnMouseDrag(const PointerEvent& e) {
    if (flying_) return;
    const Vector3 p = e.world;
    tap_.Move(p);
    Follow(p);
}

void dg::Follow(Vector3 p) {
    if (IsBasket()) {
        const Vector3 at = p + offset;
        // Only x follows the pointer, held within kBasketReach on either side of 0; the height is
        // fixed.
        transform().SetPosition({std::clamp(at.x, -kBasketReach, kBasketReach), kBasketY, at.z});
        Log::Write("Baskit transform");
    }
    // Raised for other objects too, though they have not moved.
    ActionMoveEvent.Raise();
}

void dg::OnMouseUp(const PointerEvent&) {
    if (flying_) return;
    tap_.Release(*this);
    Let();
}

void dg::Let() {
    if (auto sprite = GetComponent<SpriteRenderer>()) sprite->SetSortingOrder(Sortorder);
    Tween::Resume(*Owner());
    if (SceneManager::GetActiveScene().name() == "workingScene" && Owner()->tag == "toy")
        if (auto ind = FindObject("ind"))
            if (auto sprite = ind->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
    ActionUpEvent.Raise();
}

void dg::Update() {
    if (auto target = tap_.FlightTarget(*this)) {
        if (IsBasket()) StartCoroutine(Fly(*target));
    }
}

// The basket slides to the tapped x; nothing else of dg moves.
Routine dg::Fly(Vector3 target) {
    flying_ = true;
    // Passing the object's own position makes the offset zero.
    Hold(transform().Position());
    const float x = std::clamp(target.x, -kBasketReach, kBasketReach);
    // Hold has just paused the object's tweens; the pause is lifted before the slide is added.
    Tween::Resume(*Owner());
    Tween::MoveTo(*Owner(), TweenArgs().X(x).Y(kBasketY).Time(TapToPlace::kFlightSeconds).Ease(EaseType::easeOutQuad));
    co_await WaitForSeconds(TapToPlace::kFlightSeconds);
    Log::Write("Baskit transform");
    flying_ = false;
    Let();
}

}  // namespace kg
