#pragma once
#include <limits>

namespace kg {

class Engine;

// What a frame loop that can sleep does after a frame: run the next frame (at which rate), or
// rest and for how long. Every such loop (the window, the browser, the resting headless port)
// asks this one rule, so they all rest alike and a test of one is a test of all.
//
// The loop may rest only when nothing would change if a frame ran: nothing waits to be drawn or
// moves by itself on screen (particles, trails, an opening panel, a playing ad), the last frame
// showed nothing new, and the engine has no work now (see Engine::SecondsUntilWork: components
// with a per-frame update, tweens, routines, timers, awake physics bodies, queued input). The
// app's own needs (a script step due, a time limit) only bound the rest: they never keep the
// loop awake. Motion that runs by itself (tweens only, nobody touching the screen for a second)
// is paced at 30 Hz; everything else at 60.
class RestRule {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr double kDecorationFrameSeconds = 1.0 / 30.0;
    static constexpr double kInputCalmSeconds = 1.0;
    // The longest single rest: a rest with nothing due is simply taken again.
    static constexpr double kLongestRest = 3600;
    // Anything due sooner is due now: a rest that short would not move a clock.
    static constexpr double kShortestRest = 1e-6;
    // While an answer from the outside world is awaited (a web request), the loop looks often.
    static constexpr double kOutsideWaitPoll = 0.05;

    struct Next {
        bool rest = false;
        // Resting: the longest the rest may last (input ends it sooner). Else: the period the
        // next frame keeps (kFrameSeconds or kDecorationFrameSeconds).
        double seconds = kFrameSeconds;
    };

    // After a frame and the app's turn. `appDue`: real seconds until the app around the engine
    // needs a frame by itself (infinity: never).
    static Next AfterFrame(Engine& engine, double appDue = std::numeric_limits<double>::infinity());
};

}  // namespace kg
