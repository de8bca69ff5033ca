#include "FrontendProbe.h"

#include "platform/core/Reflect.h"
#include "platform/render/Camera.h"

namespace kg::test {

std::vector<std::string> PointerProbe::trace;

void RegisterFrontendProbes() {
    Reflect<PointerProbe>("PointerProbe")
        .Method("Pick", &PointerProbe::Pick)
        .Method("Say", &PointerProbe::Say)
        .Method("Ping", &PointerProbe::Ping);
}

PointerWorld::PointerWorld() : TestWorld(1.0 / 60.0) {
    RegisterFrontendProbes();
    PointerProbe::trace.clear();
    InputSystem::Of(engine());
}

void PointerWorld::Press(float x, float y) {
    input().Push(InputEvent::Move(x, y));
    input().Push(InputEvent::Down(x, y));
    Frame();
}

void PointerWorld::Release(float x, float y) {
    input().Push(InputEvent::Move(x, y));
    input().Push(InputEvent::Up(x, y));
    Frame();
}

void PointerWorld::Tap(float x, float y) {
    Press(x, y);
    Release(x, y);
}

Vector2 PointerWorld::Screen(float worldX, float worldY) {
    const Vector3 s = Camera::main()->WorldToScreenPoint({worldX, worldY, 0});
    return {s.x, s.y};
}

}  // namespace kg::test
