#include "drag/TapToPlace.h"

#include <algorithm>

#include "drag/DragPiece.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RectTransform.h"
#include "platform/render/Tk2dButton.h"

namespace kg {
namespace {

constexpr float kChosenGrowth = 1.2f;

}  // namespace

bool TapToPlace::IsDragPiece(const GameObject& go) {
    return static_cast<bool>(go.GetComponent<DragPiece>());
}

bool TapToPlace::IsChosen(const GameObject& go) {
    const Choice& c = chosen_;
    return c.piece && c.piece.get() == &go;
}

void TapToPlace::Clear() {
    Choice& c = chosen_;
    if (c.piece) c.piece->transform().SetLocalScale(c.scale);
    c = {};
}

void TapToPlace::Press(Component& host, Vector3 pointerWorld) {
    pressAt_ = pointerWorld;
    farthest_ = 0;
    wasChosen_ = IsChosen(*host.Owner());
    Clear();  // any new gesture ends the choice
}

void TapToPlace::Move(Vector3 p) { farthest_ = std::max(farthest_, (p - pressAt_).Length()); }

bool TapToPlace::Release(Component& host, const Ref<AudioSource>& pick) {
    if (farthest_ > kTapDistance) return false;
    if (wasChosen_) return true;  // tapped again: put down
    Choice& c = chosen_;
    c.piece = host.gameObject();
    c.scale = host.transform().LocalScale();
    host.transform().SetLocalScale(c.scale * kChosenGrowth);
    if (pick) pick->Play();
    return true;
}

std::optional<Vector3> TapToPlace::FlightTarget(Component& host) {
    const PointerEvent* press = Engine::Current().Input().PressThisFrame();
    if (!press || !IsChosen(*host.Owner())) return std::nullopt;
    const Ref<GameObject>& pressed = press->over;
    if (pressed && IsDragPiece(*pressed)) return std::nullopt;  // that piece's own gesture decides
    Clear();
    // A press on a control (a UI element, a sprite button: home, shop, ...) is not a place to fly to.
    if (pressed && (pressed->GetComponent<RectTransform>() || pressed->GetComponent<Tk2dButton>())) return std::nullopt;
    return press->world;
}

}  // namespace kg
