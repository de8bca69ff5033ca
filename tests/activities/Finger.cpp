/*
 * Turns world points into screen points through the main camera and pushes them to the input
 * system as pointer events. Press, MoveTo and Release each run one frame, so the scene reacts
 * before the next step, and Tap and Drag are built from them. A scene with a main camera must be
 * loaded before any of these.
 */
#include "Finger.h"

#include <gtest/gtest.h>

#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptTargets.h"
#include "platform/render/Camera.h"

namespace kg::test {
namespace {

Vector2 Screen(Vector2 w) {
    const Vector3 s = Camera::main()->WorldToScreenPoint({w.x, w.y, 0});
    return {s.x, s.y};
}

}  // namespace

FingerWorld::FingerWorld() : TestWorld(1.0 / 60.0) { engine().Input(); }

void FingerWorld::Press(Vector2 w) {
    const Vector2 s = Screen(w);
    // The pointer moves first, so it is already at the point when the press arrives.
    engine().Input().Push(InputEvent::Move(s.x, s.y));
    engine().Input().Push(InputEvent::Down(s.x, s.y));
    Frame();
}

void FingerWorld::MoveTo(Vector2 w) {
    const Vector2 s = Screen(w);
    engine().Input().Push(InputEvent::Move(s.x, s.y));
    Frame();
}

void FingerWorld::Release(Vector2 w) {
    const Vector2 s = Screen(w);
    engine().Input().Push(InputEvent::Move(s.x, s.y));
    engine().Input().Push(InputEvent::Up(s.x, s.y));
    Frame();
}

void FingerWorld::Tap(Vector2 w) {
    Press(w);
    Release(w);
}

void FingerWorld::Drag(Vector2 from, Vector2 to) {
    Press(from);
    // Six equal steps; the last lands exactly on the end point.
    for (int i = 1; i <= 6; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 6));
    for (int i = 0; i < 4; ++i) MoveTo(to);
    Release(to);
}

void FingerWorld::TapObject(const GameObject& go) {
    // This point is already in screen coordinates, so it skips the camera conversion.
    const auto s = ScriptTargets::TapPoint(go);
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(s) << go.name() << " has no point to tap";
    engine().Input().Push(InputEvent::Move(s->x, s->y));
    engine().Input().Push(InputEvent::Down(s->x, s->y));
    Frame();
    engine().Input().Push(InputEvent::Up(s->x, s->y));
    Frame();
}

void FingerWorld::Back() {
    engine().Input().Push(InputEvent::Key(KeyCode::Escape, true));
    Frame();
    engine().Input().Push(InputEvent::Key(KeyCode::Escape, false));
    Frame();
}

Vector2 FingerWorld::At(const GameObject& go) {
    const Vector3 p = go.transform().Position();
    return {p.x, p.y};
}

}  // namespace kg::test
