/*
 * Converts one SDL event at a time and keeps no state between calls. Mouse events pass through the
 * viewport mapping and keys through a short table; whatever has no counterpart comes back as
 * nullopt.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include "platform/render/Viewport.h"

namespace kg {
namespace {

InputEvent Pointer(InputEvent::Kind kind, int x, int y, float sx, float sy) {
    // Window units are scaled first because the viewport maps output pixels: at scale 2, window
    // point (100, 50) goes in as (200, 100).
    const Vector2 s = Viewport::Current().OutputToScreen(x * sx, y * sy);
    return {kind, s.x, s.y, KeyCode::None};
}

std::optional<KeyCode> Key(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& e, float sx, float sy) {
    switch (e.type) {
        case SDL_MOUSEMOTION: return Pointer(InputEvent::Kind::PointerMove, e.motion.x, e.motion.y, sx, sy);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped on both press and release, so letting go of the right
            // button cannot end a left-button drag.
            if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return Pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                           e.button.x, e.button.y, sx, sy);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL send repeated key-downs; dropping them leaves one press per
            // release.
            if (e.key.repeat) return std::nullopt;
            auto k = Key(e.key.keysym.sym);
            if (!k) return std::nullopt;
            return InputEvent::Key(*k, e.type == SDL_KEYDOWN);
        }
        default: return std::nullopt;
    }
}

}  // namespace kg
