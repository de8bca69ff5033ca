#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/port/Port.h"

struct SDL_Window;

namespace kg {

class InputSystem;
class RenderServer;

// The game in a browser page (WebAssembly): SDL draws into the page's canvas, which the page
// keeps filling the view at the device's pixel ratio (the game view letterboxed inside, as in
// the desktop window). The browser drives the frames (one per animation frame); the loop rests
// by the desktop's rule (RestRule): when nothing is due the frames stop altogether until
// input, a timer or an answer from outside wakes them. The page's back gesture and Escape
// reach the game as its back key; a hidden page pauses the game (and its sound) and saves.
// A scripted run keeps the game's clock in fixed steps (PortOptions::fixedSteps).
//
// Run never returns: the browser owns the loop. When a hook ends the run, `hooks.ended` is
// called instead and the frames stop.
class WebPort : public Port {
public:
    static std::unique_ptr<WebPort> Open(const PortOptions& options, std::string& error);
    ~WebPort() override;

    bool HasWindow() const override { return true; }
    void AttachRenderer(Engine& engine, bool pictures, std::string& note) override;
    void Run(Engine& engine, const PortHooks& hooks) override;

    // Called from the page: a back gesture, a wake-up (input arrived, the page was shown).
    static void Back();
    static void WakeUp();
    // The durations of the frames run since the last call (milliseconds, at most the last
    // 20000), for the page's benchmark.
    static std::vector<float> TakeFrameTimes();
    // The page was hidden (another tab, the home screen, closing) or shown again.
    static void PageHidden(bool hidden);
    // The page entered or left full screen (also by the browser's own controls).
    static void FullScreenChanged(bool on);
    // Runs before each frame, outside its timing (a benchmark's load, WebPortBench.web.cpp).
    static void SetBeforeFrame(std::function<void(Engine&)> hook);

private:
    explicit WebPort(const PortOptions& options) : options_(options) {}
    static void Tick(void* self);
    void Frame();
    bool Step(std::chrono::steady_clock::time_point start, double dt);
    bool Pump(InputSystem& input, RenderServer& render);
    void SyncSize(RenderServer& render);
    void FollowScreen(RenderServer& render);
    void SetPaused(bool paused);
    void Rest(double seconds);
    void Resume();

    PortOptions options_;
    SDL_Window* window_ = nullptr;
    Engine* engine_ = nullptr;
    PortHooks hooks_;
    long frames_ = 0;
    bool paused_ = false, firstShown_ = false, resting_ = false, ended_ = false;
    bool lastScreenSetting_ = false, lastPortrait_ = false, lastKeepAwake_ = false;
    int restTimer_ = 0;
    std::chrono::steady_clock::time_point last_, restStart_, nextDue_;
    // With fixed steps: the game seconds the next frame moves on by, and the longest rest taken.
    double period_ = 0;
    double restPlanned_ = 0;
    double owed_ = 0;  // real seconds not yet run as steps
};

}  // namespace kg
