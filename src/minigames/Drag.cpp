#include "minigames/Drag.h"

#include "letters/DropTarget.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace kg {

void Drag::OnMouseDown() {
    if (flying_) return;
    const Vector3 p = TapToPlace::PointerWorld();
    tap_.Press(*this, p);
    Hold(p);
}

// The press: the offset, then the down notification, then what release restores.
void Drag::Hold(Vector3 p) {
    // A new drag starts with the flag down: a release that placed nothing earlier must not
    // let this piece be taken before its own release.
    DropTarget::MouseUp = false;
    offset = transform().Position() - p;
    ActionDownEvent.Raise();
    _old_position = transform().Position();
    if (auto sprite = GetComponent<SpriteRenderer>()) {
        _MyOldLayer = sprite->GetSortingOrder();
        sprite->SetSortingOrder(20);
    }
}

void Drag::OnMouseDrag() {
    if (flying_) return;
    const Vector3 p = TapToPlace::PointerWorld();
    tap_.Move(p);
    transform().SetPosition(p + offset);
    ActionMoveEvent.Raise();
}

void Drag::OnMouseUp() {
    if (flying_) return;
    tap_.Release(*this);
    Let();
}

void Drag::Let() {
    if (auto drop = FindObject("DropSound"))
        if (auto audio = drop->GetComponent<AudioSource>()) audio->Play();
    DropTarget::MouseUp = true;
    if (auto sprite = GetComponent<SpriteRenderer>()) sprite->SetSortingOrder(_MyOldLayer);
    transform().SetPosition(_old_position);
    ActionUpEvent.Raise();
}

void Drag::Update() {
    if (auto target = tap_.FlightTarget(*this)) StartCoroutine(Fly(*target));
}

// Tap-then-tap: picked up where it lies, carried to the tapped point, let go there.
Routine Drag::Fly(Vector3 target) {
    flying_ = true;
    const Vector3 from = transform().Position();
    Hold(from);
    target.z = from.z;
    Tween::MoveTo(*Owner(), TweenArgs().Position(target).Time(TapToPlace::kFlightSeconds).Ease(EaseType::easeOutQuad));
    co_await WaitForSeconds(TapToPlace::kFlightSeconds + TapToPlace::kSettleSeconds);
    flying_ = false;
    Let();
}

}  // namespace kg
