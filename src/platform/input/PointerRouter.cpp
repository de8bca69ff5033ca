#include "platform/input/PointerRouter.h"

#include "platform/core/GameObject.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"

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

// One step of the gesture at a screen point: its world point, through the main camera.
PointerEvent EventAt(PointerEvent::Phase phase, Vector2 screen) {
    PointerEvent e;
    e.phase = phase;
    e.screen = screen;
    const Vector3 w = Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 0});
    e.world = {w.x, w.y, 0};
    return e;
}

// What lies under the event's point, told to the event too.
PointerHit HitFor(PointerEvent& e) {
    PointerHit hit = PointerHitTest::AtWorld({e.world.x, e.world.y});
    e.over = hit.object;
    e.ui = hit.ui;
    return hit;
}

}  // namespace

PointerEvent PointerRouter::Press(Vector2 screen) {
    PointerEvent e = EventAt(PointerEvent::Phase::Down, screen);
    pressed_ = HitFor(e);
    if (!pressed_ || pressed_.ui) return e;
    Ref<GameObject> go = pressed_.object;
    EachRunning(*go, [&e](Component& c) { c.OnMouseDown(e); });
    return e;
}

void PointerRouter::Drag(Vector2 screen) {
    if (!pressed_ || pressed_.ui || pressed_.object->PendingDestroy()) return;
    PointerEvent e = EventAt(PointerEvent::Phase::Drag, screen);
    e.over = pressed_.object;  // a drag belongs to what was pressed
    Ref<GameObject> go = pressed_.object;
    EachRunning(*go, [&e](Component& c) { c.OnMouseDrag(e); });
}

PointerEvent PointerRouter::Release(Vector2 screen) {
    PointerHit down = std::move(pressed_);
    pressed_ = {};
    PointerEvent e = EventAt(PointerEvent::Phase::Up, screen);
    const PointerHit up = HitFor(e);
    if (!down) return e;
    if (down.ui) {
        if (down.button && up.button == down.button) down.button->Click();
        return e;
    }
    Ref<GameObject> go = down.object;
    if (go->PendingDestroy()) return e;
    EachRunning(*go, [&e](Component& c) { c.OnMouseUp(e); });
    return e;
}

}  // namespace kg
