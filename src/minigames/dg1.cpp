/*
 * Moves a piece with the pointer and sends it back when released, either by a held drag or by a
 * tap followed by a second tap. The mouse handlers run Hold, Follow and Let in that order; Update
 * instead starts Fly, which wraps Hold and Let around a timed tween. While flying_ is set, the
 * mouse handlers do nothing, so the two ways can't overlap. DropTarget::MouseUp is shared with
 * code outside the class: down from Hold until Let.
 */
#include "minigames/dg1.h"

#include <string>

#include "letters/DropTarget.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace kg {

void dg1::Start() {
    myPos = transform().LocalPosition();
    // Without a SpriteRenderer, Sortorder stays 0 and goes unused, since Hold and Let then skip
    // the sorting order too.
    if (auto sprite = GetComponent<SpriteRenderer>()) Sortorder = sprite->GetSortingOrder();
}

void dg1::OnMouseDown() {
    if (flying_) return;
    const Vector3 p = TapToPlace::PointerWorld();
    tap_.Press(*this, p);
    Hold(p);
}

void dg1::Hold(Vector3 p) {
    DropTarget::MouseUp = false;  // a new drag starts with the flag down
    // Keeps the grabbed point under the pointer: a piece at x 2 pressed at x 1.5 gives 0.5, so a
    // pointer at x 3 puts it at x 3.5.
    offset = transform().Position() - p;
    if (auto sprite = GetComponent<SpriteRenderer>()) sprite->SetSortingOrder(50);
    Tween::Pause(*Owner());
    if (SceneManager::GetActiveScene().name() == "MiniGame2") {
        const std::string& name = Owner()->name();
        // Just a single digit passes: "7" looks for the tag "g7", while "12" or "a" punches
        // nothing.
        if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
            if (auto g = Engine::Current().FindWithTag(std::string("g") + name))
                Tween::PunchRotation(*g, {0, 0, 20}, 1, 5, 0.7f);
    }
    ActionDownEvent.Raise();
}

void dg1::OnMouseDrag() {
    if (flying_) return;
    const Vector3 p = TapToPlace::PointerWorld();
    tap_.Move(p);
    Follow(p);
}

void dg1::Follow(Vector3 p) {
    const Vector3 at = p + offset;
    transform().SetPosition({at.x, at.y, 0});
    if (SceneManager::GetActiveScene().name() == "MiniGame1" && Owner()->name() == "baskit") Log::Write("Baskit transform");
    ActionMoveEvent.Raise();
}

void dg1::OnMouseUp() {
    if (flying_) return;
    tap_.Release(*this);
    Let();
}

void dg1::Let() {
    if (auto sprite = GetComponent<SpriteRenderer>()) sprite->SetSortingOrder(Sortorder);
    Tween::Resume(*Owner());
    Tween::MoveTo(*Owner(), TweenArgs().X(myPos.x).Y(myPos.y).Time(1).Ease(EaseType::easeOutBounce));
    // Set before the event is raised, so its listeners already see the release flag up.
    DropTarget::MouseUp = true;
    ActionUpEvent.Raise();
}

void dg1::Update() {
    if (auto target = tap_.FlightTarget(*this)) StartCoroutine(Fly(*target));
}

Routine dg1::Fly(Vector3 target) {
    flying_ = true;
    Hold(TapToPlace::PointerWorld());
    offset = {};
    Tween::Resume(*Owner());  // the flight itself is a tween
    Tween::MoveTo(*Owner(), TweenArgs().Position({target.x, target.y, 0}).Time(TapToPlace::kFlightSeconds).Ease(EaseType::easeOutQuad));
    // Let must wait until the flight has ended and settled; earlier, its return tween would pull
    // the piece back before it reached the target.
    co_await WaitForSeconds(TapToPlace::kFlightSeconds + TapToPlace::kSettleSeconds);
    flying_ = false;
    Let();
}

}  // namespace kg
