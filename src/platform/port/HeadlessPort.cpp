#include "platform/port/HeadlessPort.h"

#include "platform/core/Engine.h"
#include "platform/core/HeadlessPacer.h"
#include "platform/render/RenderServer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/Viewport.h"

namespace kg {

void HeadlessPort::AttachRenderer(Engine& engine, bool pictures, std::string& note) {
    Viewport::Current().SetOutputSize(options_.width, options_.height);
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
    while (hooks.afterFrame(frames)) {
        pacer.AfterFrame(engine.time());
        engine.Frame(kStep);
        ++frames;
    }
}

}  // namespace kg
