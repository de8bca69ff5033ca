#include "platform/port/HeadlessPort.h"

#include <cmath>
#include <iostream>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/HeadlessPacer.h"
#include "platform/port/RestRule.h"
#include "platform/render/NullBackend.h"
#include "platform/render/RenderServer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/Viewport.h"

namespace kg {

void HeadlessPort::AttachRenderer(Engine& engine, bool pictures, std::string& note) {
    Viewport::Current().SetOutputSize(options_.width, options_.height);
    if (resting_) {
        // Every frame is accounted for as a window would present it (nothing is drawn): the rest
        // depends on it. A screenshot draws into an image of its own.
        RenderServer::Of(engine).SetBackend(std::make_unique<NullBackend>(options_.width, options_.height),
                                            RenderServer::Mode::EveryChange);
        return;
    }
    if (!pictures) return;  // the render server's null backend is enough
    std::string error;
    auto image = SdlBackend::CreateImage(options_.width, options_.height, engine.ContentRoot() / "assets", error);
    if (image) RenderServer::Of(engine).SetBackend(std::move(image), RenderServer::Mode::OnRequest);
    else note = error;
}

void HeadlessPort::Run(Engine& engine, const PortHooks& hooks) {
    // As fast as possible, except that game time waits for real time while a download is awaited.
    HeadlessPacer pacer;
    engine.Frame(0);
    long frames = 1;
    framesRun_ = 1;
    while (hooks.afterFrame(frames)) {
        double step = kStep;
        if (resting_) {
            RestRule::Next next;
            for (;;) {
                next = RestRule::AfterFrame(
                    engine, hooks.secondsUntilDue ? hooks.secondsUntilDue() : std::numeric_limits<double>::infinity());
                if (!next.rest) break;
                if (std::isinf(next.seconds) || next.seconds >= RestRule::kLongestRest) {
                    // A window would wait for input here, and none comes to this run.
                    std::cerr << "kidsgame: resting with nothing due and no input to come: the run ends\n";
                    return;
                }
                engine.AdvanceIdle(next.seconds);
                rested_ += next.seconds;
                pacer.AfterFrame(engine.time());
            }
            step = next.seconds;
        }
        pacer.AfterFrame(engine.time());
        engine.Frame(step);
        ++frames;
        ++framesRun_;
    }
}

}  // namespace kg
