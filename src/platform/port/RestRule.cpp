#include "platform/port/RestRule.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/OutsideWaits.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderServer.h"

namespace kg {

RestRule::Next RestRule::AfterFrame(Engine& engine, double appDue) {
    const RenderServer& render = RenderServer::Of(engine);
    Next next;
    // A frame that showed something may be followed by more (a component moving things from
    // its Update): only a frame that changed nothing lets the loop rest.
    const double due = std::min(engine.SecondsUntilWork(), std::max(0.0, appDue));
    if (!render.Busy() && !render.PresentedLastFrame() && due > kShortestRest) {
        next.rest = true;
        next.seconds = std::min(due, kLongestRest);
        if (OutsideWaits::Pending()) next.seconds = std::min(next.seconds, kOutsideWaitPoll);
        return next;
    }
    const InputSystem* input = engine.FindInput();
    const bool calm = !input || input->SecondsSinceInput() > kInputCalmSeconds;
    const bool decorative = render.LastFrameOnlyTweened() && engine.OnlyTweensRun() && calm && appDue > 0;
    next.seconds = decorative ? kDecorationFrameSeconds : kFrameSeconds;
    return next;
}

}  // namespace kg
