/*
 * Answers game code's questions about the pointer and keys by passing them to the current engine's
 * InputSystem. With no engine, or no input system found, the answers are false. Mouse buttons
 * other than 0 also read as false.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace kg {
namespace {

const InputSystem* Current() {
    return Engine::HasCurrent() ? Engine::Current().FindInput() : nullptr;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    auto* in = Current();
    return button == 0 && in && in->PointerWentDown();
}

bool Input::GetMouseButton(int button) {
    auto* in = Current();
    return button == 0 && in && in->PointerHeld();
}

bool Input::GetMouseButtonUp(int button) {
    auto* in = Current();
    return button == 0 && in && in->PointerWentUp();
}

bool Input::GetKeyDown(KeyCode key) {
    auto* in = Current();
    return in && in->KeyWentDown(key);
}

bool Input::GetKey(KeyCode key) {
    auto* in = Current();
    return in && in->KeyHeld(key);
}

bool Input::GetKeyUp(KeyCode key) {
    auto* in = Current();
    return in && in->KeyWentUp(key);
}

// Goes through GetMouseButton, so a press held on an ad counts 0.
int Input::touchCount() { return GetMouseButton(0) ? 1 : 0; }

}  // namespace kg
