#pragma once
#include <optional>

#include "platform/input/InputEvent.h"

union SDL_Event;

namespace kg {

// Turns SDL events into input events. Mouse and touch are one pointer (SDL reports the first
// finger as the mouse too, so finger events themselves are left out); the back key is Escape
// or the phone's back key. `scaleX`/`scaleY` map window coordinates to output pixels (high DPI).
class SdlInput {
public:
    static std::optional<InputEvent> Translate(const SDL_Event& e, float scaleX, float scaleY);
};

}  // namespace kg
