#pragma once
#include <chrono>

namespace kg {

class Engine;
class RenderServer;

// The rule by which a window's frame loop rests, shared by every port that shows the game
// (the SDL window, the browser page): after a frame that changed nothing, with nothing moving
// and nothing due, the loop sleeps until input arrives or the engine's next timer is due.
namespace FramePacing {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Motion that runs by itself, tweens alone with nobody touching the screen (a turning sun, a
// bobbing butterfly, a title sliding in), is shown at 30 Hz: it looks the same and costs half.
// Anything else that moves (physics, a finger, particles), and everything for a second after
// input, runs at 60.
constexpr double kDecorationFrameSeconds = 1.0 / 30.0;
constexpr double kInputCalmSeconds = 1.0;
// The longest single sleep: a wait with nothing due is simply taken again.
constexpr double kLongestRest = 3600;
// An answer from the outside world (a web request) is looked for at the device's turn of the
// frame: while one is awaited, the loop looks often.
constexpr double kOutsideWaitPoll = 0.05;

// After a frame: whether the next one is needed at once. A frame that showed something may be
// followed by more (a component moving things from its Update): only a frame that changed
// nothing lets the loop rest. `scripted`: a play script is running.
bool NextFrameNeeded(Engine& engine, RenderServer& render, bool scripted);
// How long the loop may rest (seconds) when NextFrameNeeded said no.
double RestSeconds(Engine& engine);
// The period the next frame keeps to: 30 Hz for decorations alone, else 60 Hz.
double FramePeriod(Engine& engine, RenderServer& render, bool scripted,
                   std::chrono::steady_clock::time_point lastInput);

}  // namespace FramePacing
}  // namespace kg
