/*
 * Builds a game that needs no window and times its frames. Start brings up the engine, its build,
 * the services and the image renderer in that order, and TimeFrames then steps that same engine.
 * The log sink is shared by the whole process, so destroying one game also ends the silence for
 * another still alive.
 */
#include "support/HeadlessGame.h"

#include <cstdio>
#include <string>

#include "game/Game.h"
#include "platform/core/Log.h"
#include "platform/render/RenderServer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/Viewport.h"
#include "support/Timing.h"

namespace kg::bench {

std::unique_ptr<HeadlessGame> HeadlessGame::Start(const char* program, PlatformSettings settings) {
    Log::SetSink([](const std::string&) {});
    RegisterGame();
    std::unique_ptr<HeadlessGame> game(new HeadlessGame);
    Engine::Options options;
    options.contentRoot = KG_SOURCE_DIR;
    game->engine_ = std::make_unique<Engine>(std::move(options));
    std::string error = game->engine_->LoadBuild().error();
    std::unique_ptr<SdlBackend> image;
    if (error.empty()) {
        settings.headless = true;
        game->services_ = PlatformServices::Install(*game->engine_, settings);
        Viewport::Current().SetOutputSize(kWidth, kHeight);
        image = SdlBackend::CreateImage(kWidth, kHeight, game->engine_->ContentRoot() / "assets", error);
    }
    // Reached with no image either because the build failed, which skips the block above, or
    // because CreateImage filled in error. Returning destroys the half-built game, and its
    // destructor restores the log.
    if (!image) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return nullptr;
    }
    RenderServer::Of(*game->engine_).SetBackend(std::move(image), RenderServer::Mode::EveryChange);
    return game;
}

std::vector<double> HeadlessGame::TimeFrames(int frames, bool full, const std::function<void(int)>& beforeEach) {
    auto& render = RenderServer::Of(*engine_);
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        if (beforeEach) beforeEach(i);
        if (full) render.Invalidate();
        const auto start = Clock::now();
        engine_->Frame(kStep);
        ms.push_back(Ms(Clock::now() - start));
    }
    return ms;
}

// Undoes Start in reverse; the sink goes last so that lines logged during teardown are dropped
// too.
HeadlessGame::~HeadlessGame() {
    services_.reset();
    engine_.reset();
    Log::SetSink({});
}

}  // namespace kg::bench
