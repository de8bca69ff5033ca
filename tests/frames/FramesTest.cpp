/*
 * Turns world points into pointer events on the input queue and runs a frame for each, so a touch
 * has been handled when the helper returns.
 */
#include "frames/FramesTest.h"

#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/core/Reflect.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

namespace kg::test {

void RegisterFrameTestTypes() { Reflect<StartCounter>("StartCounter").Method("StartGame", &StartCounter::StartGame); }

void GoOffline(TestWorld& w) { w.engine().Device().Network().SetForcedOff(true); }

namespace {
// Needs a loaded scene with a main camera, which is used without a check.
Vector3 ScreenOf(Vector3 world) { return Camera::main()->WorldToScreenPoint(world); }
}  // namespace

void PressAt(TestWorld& w, Vector3 world) {
    const Vector3 s = ScreenOf(world);
    w.engine().Input().Push(InputEvent::Down(s.x, s.y));
    w.Frame();
}

void ReleaseAt(TestWorld& w, Vector3 world) {
    const Vector3 s = ScreenOf(world);
    w.engine().Input().Push(InputEvent::Up(s.x, s.y));
    w.Frame();
}

void TapAt(TestWorld& w, Vector3 world) {
    PressAt(w, world);
    ReleaseAt(w, world);
}

Vector3 WorldOf(TestWorld& w, const std::string& path) {
    auto go = w.Find(path);
    EXPECT_TRUE(go) << path;
    // A path that finds nothing fails the test but still yields the origin, so the caller runs on.
    return go ? go->transform().Position() : Vector3{};
}

}  // namespace kg::test
