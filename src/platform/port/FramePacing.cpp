/*
 * Turns the engine's due time, the renderer's account of its last frame and the time since input
 * into a frame loop's choices, keeping no state of its own.
 */
#include "platform/port/FramePacing.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/OutsideWaits.h"
#include "platform/render/RenderServer.h"

namespace kg::FramePacing {

bool NextFrameNeeded(Engine& engine, RenderServer& render, bool scripted) {
    return render.Busy() || render.PresentedLastFrame() || scripted || engine.SecondsUntilWork() <= 0;
}

double RestSeconds(Engine& engine) {
    double due = std::min(engine.SecondsUntilWork(), kLongestRest);
    // Work due in 10 s gives a rest of 10, but 0.05 while an outside answer is pending.
    if (OutsideWaits::Pending()) due = std::min(due, kOutsideWaitPoll);
    return due;
}

double FramePeriod(Engine& engine, RenderServer& render, bool scripted,
                   std::chrono::steady_clock::time_point lastInput) {
    const double calm = std::chrono::duration<double>(std::chrono::steady_clock::now() - lastInput).count();
    // One failed condition is enough for 60 Hz; input exactly one second old still counts as
    // recent.
    const bool decorative = !scripted && render.LastFrameOnlyTweened() && engine.OnlyTweensRun() && calm > kInputCalmSeconds;
    return decorative ? kDecorationFrameSeconds : kFrameSeconds;
}

}  // namespace kg::FramePacing
