#pragma once
#include <chrono>
#include <functional>
#include <string>

namespace kg {

class Engine;

// How the window is drawn: decided by the machine (auto), or forced.
enum class RendererChoice { Auto, Gpu, Software };

// What a port needs to know about the run.
struct PortOptions {
    int width = 1280, height = 720;  // window size; headless, the picture size
    bool fullScreen = false;
    RendererChoice renderer = RendererChoice::Auto;
    // A play script drives the run: in the browser the game then moves on in whole steps of the
    // period each frame was due at (1/60 s, or 1/30 s when paced), as the headless port does,
    // a late animation frame running the steps it missed; a script's waits and taps then meet
    // the game at the same moments on a busy page as headless.
    bool fixedSteps = false;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// What the app does around the frames a port runs.
struct PortHooks {
    // After each frame (`frames` run so far): false ends the run.
    std::function<bool(long frames)> afterFrame;
    // A picture of the present frame was asked for (F12 in a window).
    std::function<void(long frames)> screenshot;
    // Real seconds until the app needs a frame by itself (a script's next step, a time limit):
    // a resting loop wakes by then. 0: at once; infinity or unset: never.
    std::function<double()> secondsUntilDue;
    // The run is over, for a port whose Run cannot return when it ends (the browser owns the
    // loop of a page): what the app does after Run returns goes here too.
    std::function<void()> ended;
};

// Where a run happens: it owns the clock, the drawing backend and (in a window) the events,
// and runs the frame loop. The SDL port opens a window; the headless port runs on a simulated
// clock as fast as it can and draws pictures only for screenshots (resting, it skips over the
// rests a window would take, see RestRule); the null port draws nothing.
class Port {
public:
    virtual ~Port() = default;
    virtual bool HasWindow() const = 0;
    // Gives the engine's render server its backend. `pictures`: screenshots will be asked for.
    virtual void AttachRenderer(Engine& engine, bool pictures, std::string& note) = 0;
    // Runs frames until a hook ends the run or the window closes.
    virtual void Run(Engine& engine, const PortHooks& hooks) = 0;
};

}  // namespace kg
