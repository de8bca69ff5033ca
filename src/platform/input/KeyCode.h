#pragma once

namespace kg {

// Keys the game asks about, with the usual key code values (Escape is 27). The phone's back
// key arrives as Escape.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    F12 = 293,
};

}  // namespace kg
