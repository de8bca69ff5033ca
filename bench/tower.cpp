// Tower game figures:
//  - frame time (engine frame + software drawing at 1280x720, the portrait view letterboxed) of
//    "ClimbTheTower" over 600 frames while a player stacks blocks, median and 99th percentile,
//    once redrawing every frame in full and once drawing only what changed;
//  - one pointer hit test (what a tap at a screen point lands on) among 200 colliders.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "minigames/MiniGameFrame.h"
#include "platform/input/PointerHitTest.h"
#include "tower/TowerGame.h"
#include "platform/render/Camera.h"
#include "platform/render/Viewport.h"
#include "support/HeadlessGame.h"
#include "support/Timing.h"

namespace {

using kg::bench::Clock;
using kg::bench::HeadlessGame;
using kg::bench::Ms;
constexpr int kFrames = 600;
constexpr double kStep = HeadlessGame::kStep;

// A player who drops each block when it passes over the tower top, and starts again after a game over.
void PlayerMove(kg::Engine& engine) {
    auto camera = engine.Find("Main Camera");
    auto game = camera ? camera->GetComponent<kg::TowerGame>() : kg::Ref<kg::TowerGame>();
    if (!game) return;
    if (game->GetPhase() == kg::TowerGame::Phase::Swinging && game->Current() &&
        std::fabs(game->Current()->transform().Position().x - game->TopX()) < 0.15f)
        game->Drop();
}

std::vector<double> Frames(HeadlessGame& game, bool full) {
    return game.TimeFrames(kFrames, full, [&](int) { PlayerMove(game.engine()); });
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
    kg::PlatformSettings ps;
    ps.offline = true;
    ps.values.connectivityTestUrl.clear();
    auto game = HeadlessGame::Start("bench_tower", ps);
    if (!game) return 1;
    auto& engine = game->engine();
    engine.Prefs().SetInt("FoodCollectingTut", 1);
    std::string error = engine.RequestLoad("ClimbTheTower").error();
    if (!error.empty()) {
        std::fprintf(stderr, "bench_tower: %s\n", error.c_str());
        return 1;
    }
    engine.Frame(0);
    for (int i = 0; i < 60; ++i) engine.Frame(kStep);
    kg::MiniGameFrame::Instance()->TapScreenToStart();
    std::printf("ClimbTheTower, software rendering at %dx%d (portrait view), %d frames while stacking\n",
                HeadlessGame::kWidth, HeadlessGame::kHeight, kFrames);
    kg::bench::PrintMedianAndP99("every frame drawn in full:", Frames(*game, true));
    kg::bench::PrintMedianAndP99("only what changed:", Frames(*game, false));
    auto tower = engine.Find("Main Camera")->GetComponent<kg::TowerGame>();
    std::printf("  blocks stacked by the player: %d\n", tower->Stacked());

    constexpr int kColliders = 200, kRays = 20000;
    error = engine.RequestLoadDocument("Colliders", nlohmann::json::parse(Colliders(kColliders))).error();
    engine.Frame(kStep);
    const float w = kg::Viewport::Current().View().w, h = kg::Viewport::Current().View().h;
    int hits = 0;
    const auto t = Clock::now();
    for (int i = 0; i < kRays; ++i) {
        const kg::Vector3 p{std::fmod(i * 37.0f, w), std::fmod(i * 53.0f, h), 0};
        hits += static_cast<bool>(kg::PointerHitTest::At({p.x, p.y}));
    }
    const double per = Ms(Clock::now() - t) / kRays;
    std::printf("pointer hit test against %d colliders: %.4f ms a tap (%d of %d taps hit)\n", kColliders, per, hits, kRays);
    return 0;
}
