#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace kg {

class InputSystem;
class RenderServer;

// The game's window: resizable, the game view letterboxed inside it, full screen on request
// (the option, or the game's Screen setting). Its events become input, pause and quit.
class SdlWindow {
public:
    struct Options {
        int width = 1280, height = 720;
        bool fullScreen = false;
        std::string title = "Kids Game";
    };
    // What the window's events asked for since the last pump.
    struct Events {
        bool quit = false;
        bool minimized = false, restored = false;
        bool screenshot = false;  // F12
    };

    // Whether this machine seems to have a display to open a window on.
    static bool DisplayAvailable();
    // Initialises SDL video and opens the window; null with the reason in `error`.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
    ~SdlWindow();

    SDL_Window* Handle() const { return window_; }
    // Handles the queued events: input goes to `input`; size changes reach the viewport and the
    // renderer; F11 toggles full screen.
    Events Pump(InputSystem& input, RenderServer& render);
    // Waits for an event (while minimised, to use no processor time).
    void WaitForEvent(int milliseconds);
    // Follows the game's full-screen setting when it changes.
    void FollowScreen(RenderServer& render);

private:
    SdlWindow() = default;
    void SyncSize(RenderServer& render);
    void SetFullScreen(bool on);

    SDL_Window* window_ = nullptr;
    bool fullScreen_ = false;
    bool lastScreenSetting_ = false;
    bool lastPortrait_ = false;
};

}  // namespace kg
