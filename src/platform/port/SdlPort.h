#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "platform/port/Port.h"

struct SDL_Window;

namespace kg {

class InputSystem;
class RenderServer;

// The game in an SDL window: it owns the window (resizable, the game view letterboxed inside
// it, full screen on request), the event pump (input, pause, quit, F11 full screen, F12
// screenshot), the clock and the drawing backend, and runs the frame loop. The loop rests as
// RestRule says: when no frame would change anything it sleeps in the event wait until input
// arrives or the engine's next timer is due.
class SdlPort : public Port {
public:
    // Whether this machine seems to have a display to open a window on.
    static bool DisplayAvailable();
    // Initialises SDL video and opens the window; null with the reason in `error`.
    static std::unique_ptr<SdlPort> Open(const PortOptions& options, std::string& error);
    ~SdlPort() override;

    bool HasWindow() const override { return true; }
    void AttachRenderer(Engine& engine, bool pictures, std::string& note) override;
    void Run(Engine& engine, const PortHooks& hooks) override;
    // Whether the window is full screen now, as SDL has it.
    bool WindowFullScreen() const;

private:
    struct Events {
        bool quit = false;
        bool minimized = false, restored = false;
        bool screenshot = false;
    };
    explicit SdlPort(const PortOptions& options) : options_(options) {}
    Events Pump(InputSystem& input, RenderServer& render);
    void FollowScreen(RenderServer& render);
    void SyncSize(RenderServer& render);
    void SetFullScreen(bool on);
    // Puts the user's screen settings into the current engine's run (called on attaching).
    void JoinScreen();
    // Sleeps until an event arrives or `seconds` pass; the slept time moves the engine's clocks on.
    void Rest(Engine& engine, double seconds);

    PortOptions options_;
    SDL_Window* window_ = nullptr;
    bool fullScreen_ = false;
    bool lastScreenSetting_ = false;
    bool lastPortrait_ = false;
    int screenAwake_ = -1;  // what the screen saver was last told: 1 kept off, 0 allowed, -1 not yet
    bool vsync_ = false;
    unsigned wakeEvent_ = 0;
};

}  // namespace kg
