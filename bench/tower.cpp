// Tower game figures:
//  - frame time (engine frame + software drawing at 1280x720, the portrait view letterboxed) of
//    "ClimbTheTower" over 600 frames while a player stacks blocks, median and 99th percentile,
//    once redrawing every frame in full and once drawing only what changed;
//  - one touch ray (camera through a screen point) against 200 colliders.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "frames/CameraTouchRay.h"
#include "frames/MiniGameManager.h"
#include "frames/TowerGame.h"
#include "game/Game.h"
#include "platform/Services.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderServer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/Viewport.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 600;
constexpr double kStep = 1.0 / 60.0;
constexpr int kWidth = 1280, kHeight = 720;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

// A player who drops each block when it passes over the tower top, and starts again after a game over.
void PlayerMove(kg::Engine& engine) {
    auto camera = engine.Find("Main Camera");
    auto game = camera ? camera->GetComponent<kg::TowerGame>() : kg::Ref<kg::TowerGame>();
    if (!game) return;
    if (game->GetPhase() == kg::TowerGame::Phase::Swinging && game->Current() &&
        std::fabs(game->Current()->transform().Position().x - game->TopX()) < 0.15f)
        game->Drop();
}

std::vector<double> Frames(kg::Engine& engine, bool full, int frames) {
    auto& render = kg::RenderServer::Of(engine);
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        if (full) render.Invalidate();
        PlayerMove(engine);
        const auto t = Clock::now();
        engine.Frame(kStep);
        ms.push_back(Ms(Clock::now() - t));
    }
    return ms;
}

void Report(const char* what, const std::vector<double>& ms) {
    std::printf("  %-28s median %6.2f ms   p99 %6.2f ms\n", what, Percentile(ms, 0.5), Percentile(ms, 0.99));
}

std::string Colliders(int n) {
    std::string doc = R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})";
    for (int i = 0; i < n; ++i) {
        const float x = -8.0f + (i % 20) * 0.84f, y = -4.5f + (i / 20) * 0.95f;
        doc += ",{\"name\": \"B" + std::to_string(i) + "\", \"tag\": \"Button\", \"position\": [" + std::to_string(x) + ", " +
               std::to_string(y) + ", 0], \"components\": [{\"type\": \"" + (i % 2 ? "CircleCollider2D" : "BoxCollider2D") +
               "\"}]}";
    }
    return doc + "]}";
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
        std::fprintf(stderr, "bench_tower: %s\n", error.c_str());
        return 1;
    }
    kg::RenderServer::Of(engine).SetBackend(std::move(image), kg::RenderServer::Mode::EveryChange);
    engine.Prefs().SetInt("FoodCollectingTut", 1);
    error = engine.RequestLoad("ClimbTheTower").error();
    if (!error.empty()) {
        std::fprintf(stderr, "bench_tower: %s\n", error.c_str());
        return 1;
    }
    engine.Frame(0);
    for (int i = 0; i < 60; ++i) engine.Frame(kStep);
    kg::MiniGameManager::Instance()->TapScreenToStart();
    std::printf("ClimbTheTower, software rendering at %dx%d (portrait view), %d frames while stacking\n", kWidth, kHeight,
                kFrames);
    Report("every frame drawn in full:", Frames(engine, true, kFrames));
    Report("only what changed:", Frames(engine, false, kFrames));
    auto game = engine.Find("Main Camera")->GetComponent<kg::TowerGame>();
    std::printf("  blocks stacked by the player: %d\n", game->Stacked());

    constexpr int kColliders = 200, kRays = 20000;
    error = engine.RequestLoadDocument("Colliders", nlohmann::json::parse(Colliders(kColliders))).error();
    engine.Frame(kStep);
    kg::CameraTouchRay ray;
    const float w = kg::Viewport::Current().View().w, h = kg::Viewport::Current().View().h;
    int hits = 0;
    const auto t = Clock::now();
    for (int i = 0; i < kRays; ++i) {
        const kg::Vector3 p{std::fmod(i * 37.0f, w), std::fmod(i * 53.0f, h), 0};
        hits += static_cast<bool>(ray.Hit(p, 500));
    }
    const double per = Ms(Clock::now() - t) / kRays;
    std::printf("touch ray against %d colliders: %.4f ms a ray (%d of %d rays hit)\n", kColliders, per, hits, kRays);
    kg::Log::SetSink({});
    return 0;
}
