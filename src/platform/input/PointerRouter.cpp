#include "platform/input/PointerRouter.h"

#include "platform/core/GameObject.h"
#include "platform/render/Button.h"
#include "platform/render/Tk2dButton.h"

namespace kg {
namespace {

// Runs a pointer hook on every running component of the object. A hook may destroy the object
// or switch others off, so work on a copy and re-check each one.
template <class Fn>
void EachRunning(GameObject& go, Fn fn) {
    auto comps = go.Components();
    for (auto& c : comps)
        if (c->Alive() && c->IsActiveAndEnabled()) fn(*c);
}

}  // namespace

void PointerRouter::Press(Vector2 screen) {
    pressed_ = PointerHitTest::At(screen);
    if (!pressed_ || pressed_.ui) return;
    Ref<GameObject> go = pressed_.object;
    EachRunning(*go, [](Component& c) { c.OnMouseDown(); });
    if (!go) return;
    for (auto& b : go->GetComponents<Tk2dButton>()) b->Press();
}

void PointerRouter::Drag() {
    if (!pressed_ || pressed_.ui || pressed_.object->PendingDestroy()) return;
    Ref<GameObject> go = pressed_.object;
    EachRunning(*go, [](Component& c) { c.OnMouseDrag(); });
}

void PointerRouter::Release(Vector2 screen) {
    PointerHit down = std::move(pressed_);
    pressed_ = {};
    if (!down) return;
    const PointerHit up = PointerHitTest::At(screen);
    if (down.ui) {
        if (down.button && up.button == down.button) down.button->Click();
        return;
    }
    Ref<GameObject> go = down.object;
    if (go->PendingDestroy()) return;
    EachRunning(*go, [](Component& c) { c.OnMouseUp(); });
    if (!go) return;
    const bool over = up.object == go;
    for (auto& b : go->GetComponents<Tk2dButton>()) b->Release(over);
}

}  // namespace kg
