// Frame time of the surprise-box puzzle ("Scene7"), drawn with SDL's software renderer at
// 1280x720 (no display needed), while puzzles keep growing in (boxes and pieces scaling up) and
// five coins fly to the coin bar after each one: median and 99th percentile over 600 frames,
// once redrawing everything each frame and once drawing only what changed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "activities/Level7.h"
#include "activities/ScoreHandling.h"
#include "game/Game.h"
#include "platform/Services.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderServer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/Viewport.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 600;
constexpr int kPuzzleEvery = 150;  // frames: a puzzle grows in over about 2.5 s, then the next
constexpr double kStep = 1.0 / 60.0;
constexpr int kWidth = 1280, kHeight = 720;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

// A fresh puzzle: the old pieces go, the boxes start from nothing, and five coins are earned.
void NextPuzzle(kg::Engine& engine) {
    auto level = engine.FindObjectOfType<kg::Level7>();
    if (!level) return;
    if (auto pieces = engine.Find("Pieces"))
        for (auto& p : pieces->Children()) engine.Destroy(p.get());
    for (auto& box : level->_Box) box->transform().SetLocalScale({0, 0, 1});
    level->CreateStartPuzzle();
    if (kg::ScoreHandling::instance) kg::ScoreHandling::instance->AddScore(5);
}

std::vector<double> Frames(kg::Engine& engine, bool full) {
    auto& render = kg::RenderServer::Of(engine);
    std::vector<double> ms;
    for (int i = 0; i < kFrames; ++i) {
        if (i % kPuzzleEvery == 0) NextPuzzle(engine);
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
    kg::Engine::Options o;
    o.contentRoot = KG_SOURCE_DIR;
    kg::Engine engine(std::move(o));
    std::string error = engine.LoadBuild().error();
    kg::PlatformSettings ps;
    ps.headless = true;
    auto services = kg::PlatformServices::Install(engine, ps);
    kg::Viewport::Current().SetOutputSize(kWidth, kHeight);
    auto image = kg::SdlBackend::CreateImage(kWidth, kHeight, engine.ContentRoot() / "assets", error);
    if (!image) {
        std::fprintf(stderr, "bench_letters: %s\n", error.c_str());
        return 1;
    }
    kg::RenderServer::Of(engine).SetBackend(std::move(image), kg::RenderServer::Mode::EveryChange);
    engine.Frame(0);
    (void)engine.RequestLoad("Scene7");
    engine.Frame(kStep);
    const auto full = Frames(engine, true);
    const auto changed = Frames(engine, false);
    std::printf("letters: Scene7, software rendering at %dx%d, %d frames, a new puzzle with 5 flying coins every %d frames\n",
                kWidth, kHeight, kFrames, kPuzzleEvery);
    std::printf("letters: full redraw        median %6.2f ms  p99 %6.2f ms\n", Percentile(full, 0.5), Percentile(full, 0.99));
    std::printf("letters: only what changed  median %6.2f ms  p99 %6.2f ms  (target median < 4 ms)\n",
                Percentile(changed, 0.5), Percentile(changed, 0.99));
    kg::Log::SetSink({});
    return 0;
}
