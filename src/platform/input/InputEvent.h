#pragma once
#include "platform/input/KeyCode.h"

namespace kg {

// One raw input event from the window (mouse or touch, keys) or from a play script.
// Pointer positions are screen pixels of the game view, origin at its lower left.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Kind kind = Kind::PointerMove;
    float x = 0, y = 0;
    KeyCode key = KeyCode::None;

    static InputEvent Down(float x, float y) { return {Kind::PointerDown, x, y, KeyCode::None}; }
    static InputEvent Move(float x, float y) { return {Kind::PointerMove, x, y, KeyCode::None}; }
    static InputEvent Up(float x, float y) { return {Kind::PointerUp, x, y, KeyCode::None}; }
    static InputEvent Key(KeyCode k, bool down) { return {down ? Kind::KeyDown : Kind::KeyUp, 0, 0, k}; }
};

}  // namespace kg
