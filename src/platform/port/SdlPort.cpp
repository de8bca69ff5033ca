#include "platform/port/SdlPort.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInput.h"
#include "platform/port/RestRule.h"
#include "platform/render/RenderServer.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/Viewport.h"

namespace kg {
namespace {

double SecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

const char* ChoiceName(RendererChoice c) {
    switch (c) {
        case RendererChoice::Gpu: return "gpu";
        case RendererChoice::Software: return "software";
        case RendererChoice::Auto: break;
    }
    return "auto";
}

}  // namespace

bool SdlPort::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");  // someone chose a driver on purpose
    return (x && *x) || (wl && *wl) || (driver && *driver);
}

std::unique_ptr<SdlPort> SdlPort::Open(const PortOptions& options, std::string& error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger is the pointer
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the back key reaches the game
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlPort> p(new SdlPort(options));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    p->window_ = SDL_CreateWindow("Kids Game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!p->window_) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(p->window_, 320, 180);
    p->fullScreen_ = options.fullScreen;
    if (options.fullScreen) std::cerr << "kidsgame: window " << (p->WindowFullScreen() ? "full screen" : "windowed") << "\n";
    p->wakeEvent_ = SDL_RegisterEvents(1);
    return p;
}

SdlPort::~SdlPort() {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPort::AttachRenderer(Engine& engine, bool, std::string& note) {
    JoinScreen();
    const auto assets = engine.ContentRoot() / "assets";
    RendererChoice choice = options_.renderer;
    std::string gpuName;
    if (choice == RendererChoice::Auto) {
        // OpenGL drawn by the processor costs most of a core for a full frame: draw in software
        // into the window surface instead, and show only what changed.
        gpuName = SdlBackend::AcceleratedRendererName();
        choice = gpuName.empty() || SdlBackend::IsProcessorRasteriser(gpuName) ? RendererChoice::Software
                                                                               : RendererChoice::Gpu;
    }
    std::string error;
    std::unique_ptr<SdlBackend> backend;
    if (choice == RendererChoice::Gpu) backend = SdlBackend::CreateWindow(window_, assets, error);
    if (!backend) {
        if (choice == RendererChoice::Gpu) note = error + "; drawing in software instead. ";
        choice = RendererChoice::Software;
        backend = SdlBackend::CreateWindowSurface(window_, assets, error);
    }
    if (!backend) {
        note += error;
        return;
    }
    vsync_ = choice == RendererChoice::Gpu;
    note += std::string("drawing: ") + (choice == RendererChoice::Gpu ? "accelerated renderer" : "software into the window surface") +
            " (--renderer " + ChoiceName(options_.renderer) + (gpuName.empty() ? "" : "; OpenGL is " + gpuName) + ")";
    Viewport::Current().SetOutputSize(backend->Width(), backend->Height());
    RenderServer::Of(engine).SetBackend(std::move(backend), RenderServer::Mode::EveryChange);
}

void SdlPort::JoinScreen() {
    // The screen settings belong to the engine's run, so they are set here, where the engine
    // exists and before any scene of it: set when the window opened they would be lost with the
    // state of no engine. In a desktop window full screen is the user's: --fullscreen and F11
    // decide, not a scene.
    Screen::SetUserChoosesFullScreen(true);
    if (options_.fullScreen) Screen::SetFullScreen(true);
    // What the window is now: the first frame brings it to the setting if they differ.
    lastScreenSetting_ = fullScreen_;
}

bool SdlPort::WindowFullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlPort::SyncSize(RenderServer& render) {
    int w = 0, h = 0;
    if (SDL_Renderer* r = SDL_GetRenderer(window_)) SDL_GetRendererOutputSize(r, &w, &h);
    else SDL_GetWindowSizeInPixels(window_, &w, &h);
    if (w <= 0 || h <= 0) return;
    render.Backend().Resize(w, h);
    // The backend says what it got (a window surface may differ from the asked size).
    Viewport::Current().SetOutputSize(render.Backend().Width(), render.Backend().Height());
    render.Invalidate();
}

void SdlPort::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        std::cerr << "kidsgame: the window could not " << (on ? "go full screen" : "leave full screen") << ": "
                  << SDL_GetError() << "\n";
    // Said on stderr, as SDL has it: without a window manager the window's size does not show it.
    std::cerr << "kidsgame: window " << (WindowFullScreen() ? "full screen" : "windowed") << "\n";
}

void SdlPort::FollowScreen(RenderServer& render) {
    const bool wanted = Screen::fullScreen();
    if (wanted != lastScreenSetting_) {
        lastScreenSetting_ = wanted;
        SetFullScreen(wanted);
    }
    // A game keeps the screen awake, a menu lets it sleep (SDL keeps the screen saver off
    // from its start, so the first frame tells it either way).
    const int awake = Screen::keepAwake() ? 1 : 0;
    if (awake != screenAwake_) {
        screenAwake_ = awake;
        if (awake) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
    // The size follows in a window event; an orientation change moves the letterbox.
    const bool portrait = Viewport::Portrait();
    if (portrait != lastPortrait_) {
        lastPortrait_ = portrait;
        render.Invalidate();
    }
}

SdlPort::Events SdlPort::Pump(InputSystem& input, RenderServer& render) {
    Events out;
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    const float sx = static_cast<float>(Viewport::Current().OutputWidth()) / std::max(winW, 1);
    const float sy = static_cast<float>(Viewport::Current().OutputHeight()) / std::max(winH, 1);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == wakeEvent_) continue;  // only there to end a rest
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
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) Screen::SetFullScreen(!Screen::fullScreen());
                if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) out.screenshot = true;
                [[fallthrough]];
            default:
                if (auto ev = SdlInput::Translate(e, sx, sy)) input.Push(*ev);
                break;
        }
    }
    return out;
}

void SdlPort::Rest(Engine& engine, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    // Round up: waking a little early would only find the timer not yet due and rest again.
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(seconds * 1000))));
    engine.AdvanceIdle(SecondsSince(start));
}

void SdlPort::Run(Engine& engine, const PortHooks& hooks) {
    InputSystem& input = engine.Input();
    RenderServer& render = RenderServer::Of(engine);
    // A result from a worker thread ends a rest at once.
    const unsigned wake = wakeEvent_;
    engine.Queue().SetWakeUp([wake] {
        SDL_Event e{};
        e.type = wake;
        SDL_PushEvent(&e);
    });
    bool paused = false, firstShown = false;
    auto last = std::chrono::steady_clock::now();
    engine.Frame(0);
    long frames = 1;
    for (;;) {
        if (!firstShown && render.PresentedLastFrame()) {
            firstShown = true;
            std::cerr << "kidsgame: first frame presented after " << static_cast<int>(SecondsSince(options_.started) * 1000)
                      << " ms\n";
        }
        const Events events = Pump(input, render);
        if (events.quit) break;
        if (events.minimized && !paused) engine.SetPaused(paused = true);
        if (events.restored && paused) {
            engine.SetPaused(paused = false);
            last = std::chrono::steady_clock::now();  // the time away does not run the game on
        }
        if (paused) {
            SDL_WaitEvent(nullptr);
            continue;
        }
        FollowScreen(render);
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(std::chrono::duration<double>(start - last).count());
        last = start;
        ++frames;
        if (events.screenshot && hooks.screenshot) hooks.screenshot(frames);
        if (!hooks.afterFrame(frames)) break;
        const RestRule::Next next = RestRule::AfterFrame(
            engine, hooks.secondsUntilDue ? hooks.secondsUntilDue() : std::numeric_limits<double>::infinity());
        if (next.rest) {
            Rest(engine, next.seconds);
            last = std::chrono::steady_clock::now();
            continue;
        }
        // The frame period: vsync waits when a frame is shown, frames that show nothing must
        // wait too, and frames that only move decorations wait for 30 Hz.
        const double spent = SecondsSince(start);
        const bool slow = next.seconds > RestRule::kFrameSeconds;
        if ((slow || !vsync_ || !render.PresentedLastFrame()) && spent < next.seconds)
            SDL_Delay(static_cast<Uint32>((next.seconds - spent) * 1000));
    }
    engine.Queue().SetWakeUp({});
    const auto& st = render.GetStats();
    std::cerr << "kidsgame: " << st.frames << " frames: " << st.full << " drawn in full, " << st.partial << " in part, "
              << st.frames - st.full - st.partial << " needed no drawing\n";
}

}  // namespace kg
