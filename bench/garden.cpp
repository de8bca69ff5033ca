// Garden figures, drawn with SDL's software renderer at 1280x720 (no display needed):
//  - scene load: the frame that builds a garden scene, enters its level and draws it, median over
//    20 loads of the map and of each level scene;
//  - frame time of the garden levels while they play (the countdown ticking, the tutorial hand
//    tapping, the open level pulsing), median and 99th percentile over 600 frames, once redrawing
//    everything each frame and once drawing only what changed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/Services.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderServer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/Viewport.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLoads = 20;
constexpr int kFrames = 600;
constexpr double kStep = 1.0 / 60.0;
constexpr int kWidth = 1280, kHeight = 720;
const char* kScenes[] = {"GardenMap", "CleaningGarden1", "GardeningFlowers1", "GardenDecoration1", "FlowerShop1"};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

struct Run {
    std::unique_ptr<kg::Engine> engine;
    std::shared_ptr<kg::PlatformServices> services;
};

Run Start(std::string& error) {
    Run run;
    kg::Engine::Options o;
    o.contentRoot = KG_SOURCE_DIR;
    run.engine = std::make_unique<kg::Engine>(std::move(o));
    error = run.engine->LoadBuild().error();
    if (!error.empty()) return run;
    kg::PlatformSettings ps;
    ps.headless = true;
    run.services = kg::PlatformServices::Install(*run.engine, ps);
    kg::Viewport::Current().SetOutputSize(kWidth, kHeight);
    auto image = kg::SdlBackend::CreateImage(kWidth, kHeight, run.engine->ContentRoot() / "assets", error);
    if (image) kg::RenderServer::Of(*run.engine).SetBackend(std::move(image), kg::RenderServer::Mode::EveryChange);
    return run;
}

// The load frame of a scene (build, level entry, first frame, drawing), `kLoads` times.
std::vector<double> Loads(kg::Engine& engine, const char* scene) {
    std::vector<double> ms;
    for (int i = 0; i < kLoads; ++i) {
        const auto t = Clock::now();
        (void)engine.RequestLoad(scene);
        engine.Frame(kStep);
        ms.push_back(Ms(Clock::now() - t));
    }
    return ms;
}

std::vector<double> Frames(kg::Engine& engine, bool full) {
    auto& render = kg::RenderServer::Of(engine);
    std::vector<double> ms;
    for (int i = 0; i < kFrames; ++i) {
        if (full) render.Invalidate();
        const auto t = Clock::now();
        engine.Frame(kStep);
        ms.push_back(Ms(Clock::now() - t));
    }
    return ms;
}

}  // namespace

int main() {
    kg::Log::SetSink([](const std::string&) {});  // the game's log lines are not figures
    kg::RegisterGame();
    std::string error;
    Run run = Start(error);
    if (!error.empty()) {
        std::fprintf(stderr, "bench_garden: %s\n", error.c_str());
        return 1;
    }
    auto& engine = *run.engine;
    engine.Frame(0);
    std::printf("garden, software rendering at %dx%d\n", kWidth, kHeight);
    std::printf("  scene load frame, median over %d loads (target under 20 ms):\n", kLoads);
    for (const char* scene : kScenes) {
        if (engine.BuildIndexOf(scene) < 0) {
            std::fprintf(stderr, "bench_garden: %s is not in the build\n", scene);
            return 1;
        }
        auto ms = Loads(engine, scene);
        std::printf("    %-20s median %6.2f ms   max %6.2f ms\n", scene, Percentile(ms, 0.5), Percentile(ms, 1.0));
    }
    std::printf("  frames while playing, %d frames (target median under 4 ms):\n", kFrames);
    for (const char* scene : kScenes) {
        (void)engine.RequestLoad(scene);
        engine.Frame(kStep);
        const auto full = Frames(engine, true);
        const auto changed = Frames(engine, false);
        std::printf("    %-20s full: median %6.2f ms p99 %6.2f ms   only what changed: median %6.2f ms p99 %6.2f ms\n",
                    scene, Percentile(full, 0.5), Percentile(full, 0.99), Percentile(changed, 0.5),
                    Percentile(changed, 0.99));
    }
    kg::Log::SetSink({});
    return 0;
}
