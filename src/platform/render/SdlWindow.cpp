/*
 * Opens an SDL window and turns its event queue into game input plus a few requests handed back to
 * the caller. Full-screen changes take a round trip: F11 flips the Screen setting, FollowScreen
 * notices the difference and switches the window, and the size event that follows comes back
 * through Pump to SyncSize, which updates the viewport and renderer. Pump and FollowScreen
 * therefore both need calling regularly.
 */
#include "platform/render/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInput.h"
#include "platform/render/RenderServer.h"
#include "platform/render/Viewport.h"

namespace kg {

// A variable that is set but empty counts as missing. Only the environment is read, so true does
// not prove that a window can be opened; Open can still fail.
bool SdlWindow::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");  // someone chose a driver on purpose
    return (x && *x) || (wl && *wl) || (driver && *driver);
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger is the pointer
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the back key reaches the game
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // With high DPI allowed, the drawable area may have more pixels than the window's own size,
    // which is why SyncSize and Pump treat the two separately.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!w->window_) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 320, 180);
    w->fullScreen_ = options.fullScreen;
    // The setting is raised before it is copied below, so the first FollowScreen finds no change
    // to act on.
    if (options.fullScreen) Screen::SetFullScreen(true);
    w->lastScreenSetting_ = Screen::fullScreen();
    return w;
}

SdlWindow::~SdlWindow() {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::SyncSize(RenderServer& render) {
    int w = 0, h = 0;
    // A renderer reports its output in real pixels; without one, the window's size is used.
    if (SDL_Renderer* r = SDL_GetRenderer(window_)) SDL_GetRendererOutputSize(r, &w, &h);
    else SDL_GetWindowSize(window_, &w, &h);
    // An empty size is ignored, which keeps the last usable one in the viewport and backend.
    if (w <= 0 || h <= 0) return;
    Viewport::Current().SetOutputSize(w, h);
    render.Backend().Resize(w, h);
    render.Invalidate();
}

void SdlWindow::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Compares the setting with its last seen value, so the window is switched once per change.
void SdlWindow::FollowScreen(RenderServer& render) {
    const bool wanted = Screen::fullScreen();
    if (wanted != lastScreenSetting_) {
        lastScreenSetting_ = wanted;
        SetFullScreen(wanted);
    }
    // The size follows in a window event; an orientation change moves the letterbox.
    const bool portrait = Viewport::Portrait();
    if (portrait != lastPortrait_) {
        lastPortrait_ = portrait;
        render.Invalidate();
    }
}

// With a null event pointer SDL leaves the event in the queue, so the next Pump still handles it.
void SdlWindow::WaitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

SdlWindow::Events SdlWindow::Pump(InputSystem& input, RenderServer& render) {
    Events out;
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    // Scale from window coordinates to output pixels: a 1280 wide window with 2560 pixels of
    // output gives sx = 2. The max avoids a division by zero.
    const float sx = static_cast<float>(Viewport::Current().OutputWidth()) / std::max(winW, 1);
    const float sy = static_cast<float>(Viewport::Current().OutputHeight()) / std::max(winH, 1);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: out.quit = true; break;
            case SDL_APP_WILLENTERBACKGROUND: out.minimized = true; break;
            case SDL_APP_DIDENTERFOREGROUND: out.restored = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: SyncSize(render); break;
                    case SDL_WINDOWEVENT_EXPOSED: render.Invalidate(); break;
                    case SDL_WINDOWEVENT_MINIMIZED: out.minimized = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN: out.restored = true; break;
                    case SDL_WINDOWEVENT_CLOSE: out.quit = true; break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
                // Key repeats are skipped, or holding F11 would keep toggling.
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) Screen::SetFullScreen(!Screen::fullScreen());
                if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) out.screenshot = true;
                // Key presses, F11 and F12 included, also go on to translation as input.
                [[fallthrough]];
            default:
                // Events without a translation are dropped here.
                if (auto ev = SdlInput::Translate(e, sx, sy)) input.Push(*ev);
                break;
        }
    }
    return out;
}

}  // namespace kg
