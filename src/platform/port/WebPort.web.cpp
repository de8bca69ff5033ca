#include "platform/port/WebPort.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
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

// web/library.js: brings in the helpers of emscripten's that SDL's sound and events call.
extern "C" void kg_page_helpers();

namespace kg {
namespace {

// The one port of the page, for the page's calls.
WebPort* current = nullptr;
std::vector<float> frameTimes;
std::function<void(Engine&)> beforeFrame;
constexpr std::size_t kMaxFrameTimes = 20000;

double SecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

void PushKey(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
}

}  // namespace

std::unique_ptr<WebPort> WebPort::Open(const PortOptions& options, std::string& error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger is the pointer
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    kg_page_helpers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<WebPort> p(new WebPort(options));
    // The page's style sizes the canvas to the view; SDL follows that size at the pixel ratio.
    double cssW = options.width, cssH = options.height;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    p->window_ = SDL_CreateWindow("Kids Game", 0, 0, std::max(1, static_cast<int>(cssW)),
                                  std::max(1, static_cast<int>(cssH)), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!p->window_) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    current = p.get();
    return p;
}

WebPort::~WebPort() {
    if (current == this) current = nullptr;
    if (restTimer_) emscripten_clear_timeout(restTimer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WebPort::AttachRenderer(Engine& engine, bool, std::string& note) {
    const auto assets = engine.ContentRoot() / "assets";
    std::string error;
    // WebGL through SDL's renderer; the software surface (copied whole into the canvas each
    // frame) when the browser gives no WebGL.
    bool gpu = options_.renderer != RendererChoice::Software;
    std::unique_ptr<SdlBackend> backend;
    // A canvas asked for first with preserveDrawingBuffer keeps its pixels between frames, and
    // the renderer's own request gets that same context: partial redraws then go straight into
    // the canvas. Where the browser will not, every change is drawn whole.
    const bool keeps = gpu && EM_ASM_INT({
        var canvas = Module['canvas'];
        if (!canvas) return 0;
        var gl = canvas.getContext('webgl', {alpha: false, depth: false, stencil: false, antialias: false,
                                             preserveDrawingBuffer: true});
        return gl && gl.getContextAttributes().preserveDrawingBuffer ? 1 : 0;
    });
    if (gpu) backend = SdlBackend::CreateWindow(window_, assets, error);
    if (backend) backend->SetOutputKeepsPixels(keeps);
    if (!backend) {
        if (gpu) note = error + "; drawing in software instead. ";
        gpu = false;
        backend = SdlBackend::CreateWindowSurface(window_, assets, error);
    }
    if (!backend) {
        note += error;
        return;
    }
    note += std::string("drawing: ") + (gpu ? (keeps ? "WebGL, the canvas kept between frames" : "WebGL") : "software into the canvas");
    Viewport::Current().SetOutputSize(backend->Width(), backend->Height());
    RenderServer::Of(engine).SetBackend(std::move(backend), RenderServer::Mode::EveryChange);
}

void WebPort::SyncSize(RenderServer& render) {
    int w = 0, h = 0;
    if (SDL_Renderer* r = SDL_GetRenderer(window_)) SDL_GetRendererOutputSize(r, &w, &h);
    else SDL_GetWindowSizeInPixels(window_, &w, &h);
    if (w <= 0 || h <= 0) return;
    render.Backend().Resize(w, h);
    Viewport::Current().SetOutputSize(render.Backend().Width(), render.Backend().Height());
    render.Invalidate();
}

void WebPort::FollowScreen(RenderServer& render) {
    const bool wanted = Screen::fullScreen();
    if (wanted != lastScreenSetting_) {
        lastScreenSetting_ = wanted;
        // The browser grants full screen only within a tap: SDL asks at the next one.
        SDL_SetWindowFullscreen(window_, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    // Keep-awake through the Screen Wake Lock API; the browser drops the lock when the page is
    // hidden, so the page asks again when it is shown (page.js).
    const bool awake = Screen::keepAwake();
    if (awake != lastKeepAwake_) {
        lastKeepAwake_ = awake;
        EM_ASM({ if (Module.kgKeepAwake) Module.kgKeepAwake($0 != 0); }, awake ? 1 : 0);
    }
    const bool portrait = Viewport::Portrait();
    if (portrait != lastPortrait_) {
        lastPortrait_ = portrait;
        render.Invalidate();
        // An installed game turns the screen with its scenes where the browser allows a lock.
        EM_ASM({ if (Module.kgOrientation) Module.kgOrientation($0 != 0); }, portrait ? 1 : 0);
    }
}

bool WebPort::Pump(InputSystem& input, RenderServer& render) {
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    const float sx = static_cast<float>(Viewport::Current().OutputWidth()) / std::max(winW, 1);
    const float sy = static_cast<float>(Viewport::Current().OutputHeight()) / std::max(winH, 1);
    bool any = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        any = true;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) SyncSize(render);
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) render.Invalidate();
            continue;
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) Screen::SetFullScreen(!Screen::fullScreen());
        if (auto ev = SdlInput::Translate(e, sx, sy)) input.Push(*ev);
    }
    return any;
}

void WebPort::Run(Engine& engine, const PortHooks& hooks) {
    engine_ = &engine;
    hooks_ = hooks;
    // An answer from outside (a fetch) ends a rest at once.
    engine.Queue().SetWakeUp([] { WakeUp(); });
    // Full screen is the player's to ask for (?fullscreen, --fullscreen, F11), as in a desktop
    // window; the browser grants it at the next tap. Leaving it through the browser is followed.
    // (Set here: the screen settings belong to the engine's run.)
    Screen::SetUserChoosesFullScreen(true);
    if (options_.fullScreen) Screen::SetFullScreen(true);
    lastScreenSetting_ = false;
    last_ = std::chrono::steady_clock::now();
    engine.Frame(0);
    frames_ = 1;
    period_ = RestRule::kFrameSeconds;
    // One frame per animation frame of the page; the call does not return.
    emscripten_set_main_loop_arg(&WebPort::Tick, this, 0, 1);
}

void WebPort::Tick(void* self) { static_cast<WebPort*>(self)->Frame(); }

void WebPort::Frame() {
    if (ended_ || paused_ || resting_) return;
    Engine& engine = *engine_;
    RenderServer& render = RenderServer::Of(engine);
    if (!firstShown_ && render.PresentedLastFrame()) {
        firstShown_ = true;
        std::cerr << "kidsgame: first frame presented after " << static_cast<int>(SecondsSince(options_.started) * 1000)
                  << " ms\n";
        EM_ASM(if (Module.onFirstPicture) Module.onFirstPicture(););
    }
    if (beforeFrame) beforeFrame(engine);
    const auto start = std::chrono::steady_clock::now();
    // Decorations alone keep to 30 Hz: an animation frame before the next is due is skipped,
    // unless input came.
    if (start < nextDue_ && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    if (!options_.fixedSteps) {
        Step(start, std::chrono::duration<double>(start - last_).count());
        return;
    }
    // Fixed steps: game time keeps up with the page's clock in whole steps, so a late animation
    // frame runs the steps it missed, each with its own turn of the script; at most kMostSteps,
    // beyond that the game slows down rather than racing.
    constexpr int kMostSteps = 4;
    owed_ += std::chrono::duration<double>(start - last_).count();
    for (int n = 0; n < kMostSteps; ++n) {
        const double step = period_;
        if (!Step(start, step)) return;
        owed_ -= step;
        if (owed_ < period_) break;
    }
    owed_ = owed_ >= period_ ? 0.0 : std::max(0.0, owed_);
}

// One frame of `dt` game seconds, the app's turn, and the rule's answer. False when the frames
// stop (the run ended, or a rest began).
bool WebPort::Step(std::chrono::steady_clock::time_point start, double dt) {
    Engine& engine = *engine_;
    RenderServer& render = RenderServer::Of(engine);
    const auto stepStart = std::chrono::steady_clock::now();
    Pump(engine.Input(), render);
    FollowScreen(render);
    engine.Frame(dt);
    if (frameTimes.size() < kMaxFrameTimes) frameTimes.push_back(static_cast<float>(SecondsSince(stepStart) * 1000));
    last_ = start;
    ++frames_;
    if (!hooks_.afterFrame(frames_)) {
        ended_ = true;
        emscripten_cancel_main_loop();
        engine.Queue().SetWakeUp({});
        if (hooks_.ended) hooks_.ended();
        return false;
    }
    const RestRule::Next next = RestRule::AfterFrame(
        engine, hooks_.secondsUntilDue ? hooks_.secondsUntilDue() : std::numeric_limits<double>::infinity());
    if (next.rest) {
        Rest(next.seconds);
        return false;
    }
    period_ = next.seconds;
    // A little early: animation frames come at the display's rate, 1/60 s apart at best.
    nextDue_ = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(next.seconds - RestRule::kFrameSeconds * 0.5));
    return true;
}

void WebPort::Rest(double seconds) {
    resting_ = true;
    restStart_ = std::chrono::steady_clock::now();
    restPlanned_ = seconds;
    emscripten_pause_main_loop();
    if (std::isfinite(seconds)) {
        // Round up: waking a little early would only find the timer not yet due and rest again.
        const double ms = std::max(1.0, std::ceil(seconds * 1000));
        restTimer_ = emscripten_set_timeout([](void* self) {
            static_cast<WebPort*>(self)->restTimer_ = 0;
            static_cast<WebPort*>(self)->Resume();
        }, ms, this);
    }
}

void WebPort::Resume() {
    if (!resting_ || ended_) return;
    if (restTimer_) {
        emscripten_clear_timeout(restTimer_);
        restTimer_ = 0;
    }
    resting_ = false;
    if (!paused_) {
        // With fixed steps a rest moves the clocks by what it was planned for, not by the timer's
        // lateness (a rest cut short by an answer from outside, by what passed).
        const double rested = SecondsSince(restStart_);
        engine_->AdvanceIdle(options_.fixedSteps ? std::min(rested, restPlanned_) : rested);
        last_ = std::chrono::steady_clock::now();
        period_ = RestRule::kFrameSeconds;
        owed_ = 0;
        nextDue_ = {};
        emscripten_resume_main_loop();
    }
}

void WebPort::SetPaused(bool paused) {
    if (paused == paused_ || !engine_ || ended_) return;
    paused_ = paused;
    // Pausing tells every component and saves the progress store; the sound stops with it.
    engine_->SetPaused(paused);
    if (paused) {
        emscripten_pause_main_loop();
        return;
    }
    last_ = std::chrono::steady_clock::now();  // the time away does not run the game on
    if (resting_) {
        Resume();
    } else {
        emscripten_resume_main_loop();
    }
}

void WebPort::Back() {
    PushKey(SDL_KEYDOWN);
    PushKey(SDL_KEYUP);
    WakeUp();
}

std::vector<float> WebPort::TakeFrameTimes() {
    std::vector<float> out;
    out.swap(frameTimes);
    return out;
}

void WebPort::SetBeforeFrame(std::function<void(Engine&)> hook) { beforeFrame = std::move(hook); }

void WebPort::PageHidden(bool hidden) {
    if (current) current->SetPaused(hidden);
}

void WebPort::WakeUp() {
    if (current) current->Resume();
}

void WebPort::FullScreenChanged(bool on) {
    Screen::SetFullScreen(on);
    if (current) current->lastScreenSetting_ = on;
    WakeUp();
}

}  // namespace kg

// What the page calls.
extern "C" {
EMSCRIPTEN_KEEPALIVE void kg_web_back() { kg::WebPort::Back(); }
EMSCRIPTEN_KEEPALIVE void kg_web_wake() { kg::WebPort::WakeUp(); }
EMSCRIPTEN_KEEPALIVE void kg_web_fullscreen(int on) { kg::WebPort::FullScreenChanged(on != 0); }
EMSCRIPTEN_KEEPALIVE void kg_web_hidden(int hidden) {
    kg::WebPort::PageHidden(hidden != 0);
}
}
