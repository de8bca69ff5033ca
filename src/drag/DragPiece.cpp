#include "drag/DragPiece.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace kg {

void DragPiece::Start() {
    if (punchesTwin && !twin) Log::Write("DragPiece '" + Owner()->name() + "': punchesTwin is set but the scene hands in no twin");
    if (homeAtStart) TakeHome();
}

// Home: where the piece comes back to and the sorting order it goes back to. Taken on the
// first frame it is the local position (the numbered pieces stand at the top level).
void DragPiece::TakeHome() {
    homePosition = homeAtStart ? transform().LocalPosition() : transform().Position();
    if (auto sprite = GetComponent<SpriteRenderer>()) homeOrder = sprite->GetSortingOrder();
}

void DragPiece::OnMouseDown(const PointerEvent& e) {
    if (flying_) return;
    if (tapThenTap) tap_.Press(*this, e.world);
    Hold(e.world);
}

void DragPiece::Hold(Vector3 p) {
    // A new drag starts with the flag down: a release that placed nothing earlier must not let
    // this piece be taken before its own release.
    if (raisesReleaseFlag) ReleaseFlag = false;
    // Picked up again on its way home, it goes where the finger (or the flight) takes it.
    return_.Kill();
    offset = transform().Position() - p;
    if (!homeAtStart) {
        ActionDownEvent.Raise();
        TakeHome();
    }
    if (auto sprite = GetComponent<SpriteRenderer>()) sprite->SetSortingOrder(heldOrder);
    if (pausesTweens) Tween::Pause(*Owner());
    if (punchesTwin && twin && twin->activeInHierarchy()) Tween::PunchRotation(*twin, {0, 0, 20}, 1, 5, 0.7f);
    if (homeAtStart) ActionDownEvent.Raise();
}

void DragPiece::OnMouseDrag(const PointerEvent& e) {
    if (flying_) return;
    if (tapThenTap) tap_.Move(e.world);
    Follow(e.world);
}

void DragPiece::Follow(Vector3 p) {
    const Vector3 at = p + offset;
    switch (follow) {
        case DragFollow::Free: transform().SetPosition(at); break;
        case DragFollow::Plane: transform().SetPosition({at.x, at.y, 0}); break;
        case DragFollow::AlongBottom: transform().SetPosition({std::clamp(at.x, -reach, reach), bottomY, at.z}); break;
        case DragFollow::None: break;
    }
    if (logsMoves) Log::Write("Baskit transform");
    ActionMoveEvent.Raise();
}

void DragPiece::OnMouseUp(const PointerEvent&) {
    if (flying_) return;
    if (tapThenTap) tap_.Release(*this, pickSound);
    Let();
}

void DragPiece::Let() {
    if (playsDropSound && dropSound) dropSound->Play();
    if (auto sprite = GetComponent<SpriteRenderer>()) sprite->SetSortingOrder(homeOrder);
    if (pausesTweens) Tween::Resume(*Owner());
    switch (comesBack) {
        case DragReturn::SnapBack: transform().SetPosition(homePosition); break;
        case DragReturn::BounceBack:
            return_ = Tween::MoveTo(*Owner(), TweenArgs().X(homePosition.x).Y(homePosition.y).Time(kBounceSeconds).Ease(EaseType::easeOutBounce));
            break;
        case DragReturn::Stay: break;
    }
    if (raisesReleaseFlag) ReleaseFlag = true;
    if (hideOnRelease)
        if (auto sprite = hideOnRelease->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
    ActionUpEvent.Raise();
}

void DragPiece::Update() {
    if (!tapThenTap) return;
    if (auto target = tap_.FlightTarget(*this))
        if (follow != DragFollow::None) StartCoroutine(Fly(*target));
}

Vector3 DragPiece::Destination(Vector3 tapped) const {
    const Vector3 from = transform().Position();
    switch (follow) {
        case DragFollow::Plane: return {tapped.x, tapped.y, 0};
        case DragFollow::AlongBottom: return {std::clamp(tapped.x, -reach, reach), bottomY, from.z};
        default: return {tapped.x, tapped.y, from.z};
    }
}

// Tap-then-tap: picked up where it lies, carried to the tapped point, let go there. A piece
// that drop targets take waits there a moment first, for the physics step to report it over
// its target.
Routine DragPiece::Fly(Vector3 target) {
    flying_ = true;
    Hold(transform().Position());
    if (pausesTweens) Tween::Resume(*Owner());  // the flight itself is a tween
    Tween::MoveTo(*Owner(), TweenArgs().Position(Destination(target)).Time(TapToPlace::kFlightSeconds).Ease(EaseType::easeOutQuad));
    co_await WaitForSeconds(TapToPlace::kFlightSeconds + (raisesReleaseFlag ? TapToPlace::kSettleSeconds : 0));
    if (logsMoves) Log::Write("Baskit transform");
    flying_ = false;
    Let();
}

}  // namespace kg
