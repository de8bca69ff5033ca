// Fruit catching figures: frame time (engine frame + software drawing at 1280x720) of
// "MiniGame1" over 600 frames with 30 fruit falling and nine in the basket, median and 99th
// percentile, once redrawing every frame in full and once drawing only what changed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/Services.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/RenderServer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/Viewport.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 600;
constexpr int kFalling = 30;
constexpr int kInBasket = 9;
constexpr double kStep = 1.0 / 60.0;
constexpr int kWidth = 1280, kHeight = 720;
const char* kFruit[] = {"Falling_apple", "Falling_banana", "Falling_cherries", "Falling_grapes",
                        "Falling_lemon", "Falling_orange", "Falling_pear", "Falling_strawberry"};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

int Falling(kg::Engine& engine) {
    int n = 0;
    for (auto& root : engine.ActiveScene().Roots())
        if (root->tag == "fruit" && !root->PendingDestroy() && root->GetComponent<kg::Rigidbody2D>()) ++n;
    return n;
}

// Tops the sky up to 30 falling fruit, spread over the screen's height, away from the basket.
void KeepFalling(kg::Engine& engine, bool spread) {
    for (int n = Falling(engine); n < kFalling; ++n) {
        const float x = kg::Random::Range(0.5f, 7.5f);
        const float y = spread ? kg::Random::Range(-3.0f, 5.5f) : kg::Random::Range(5.0f, 6.0f);
        engine.Instantiate(kFruit[n % 8], kg::Vector3{x, y, 0});
    }
}

std::vector<double> Frames(kg::Engine& engine, bool full) {
    auto& render = kg::RenderServer::Of(engine);
    std::vector<double> ms;
    for (int i = 0; i < kFrames; ++i) {
        KeepFalling(engine, false);
        if (full) render.Invalidate();
        const auto t = Clock::now();
        engine.Frame(kStep);
        ms.push_back(Ms(Clock::now() - t));
    }
    return ms;
}

void Report(const char* what, const std::vector<double>& ms) {
    std::printf("  %-28s median %6.2f ms   p99 %6.2f ms\n", what, Percentile(ms, 0.5), Percentile(ms, 0.99));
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
    ps.offline = true;
    ps.values.connectivityTestUrl.clear();
    auto services = kg::PlatformServices::Install(engine, ps);
    kg::Viewport::Current().SetOutputSize(kWidth, kHeight);
    auto image = kg::SdlBackend::CreateImage(kWidth, kHeight, engine.ContentRoot() / "assets", error);
    if (!image) {
        std::fprintf(stderr, "bench_fruit: %s\n", error.c_str());
        return 1;
    }
    kg::RenderServer::Of(engine).SetBackend(std::move(image), kg::RenderServer::Mode::EveryChange);
    error = engine.RequestLoad("MiniGame1").error();
    if (!error.empty()) {
        std::fprintf(stderr, "bench_fruit: %s\n", error.c_str());
        return 1;
    }
    engine.Frame(0);
    // Nine fruit into the basket (it stands at x -4 from now on, away from the falling fruit).
    auto basket = engine.Find("baskit");
    basket->transform().SetPosition({-4, -2.43f, 0});
    for (int i = 0; i < kInBasket; ++i) {
        engine.Instantiate(kFruit[i % 8], kg::Vector3{-4, -2.3f, 0});
        engine.Frame(kStep);
        engine.Frame(kStep);
    }
    KeepFalling(engine, true);
    for (int i = 0; i < 60; ++i) engine.Frame(kStep);
    const int kept = static_cast<int>(basket->Children().size()) - 1;  // less the star
    std::printf("MiniGame1, software rendering at %dx%d, %d frames, %d fruit falling, %d in the basket\n", kWidth,
                kHeight, kFrames, kFalling, kept);
    Report("every frame drawn in full:", Frames(engine, true));
    Report("only what changed:", Frames(engine, false));
    kg::Log::SetSink({});
    return 0;
}
