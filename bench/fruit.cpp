// Fruit catching figures: frame time (engine frame + software drawing at 1280x720) of
// "MiniGame1" over 600 frames with 30 fruit falling and nine in the basket, median and 99th
// percentile, once redrawing every frame in full and once drawing only what changed.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/HeadlessGame.h"
#include "support/Timing.h"

namespace {

using kg::bench::HeadlessGame;
using kg::bench::PrintMedianAndP99;
constexpr int kFrames = 600;
constexpr int kFalling = 30;
constexpr int kInBasket = 9;
constexpr double kStep = HeadlessGame::kStep;
const char* kFruit[] = {"Falling_apple", "Falling_banana", "Falling_cherries", "Falling_grapes",
                        "Falling_lemon", "Falling_orange", "Falling_pear", "Falling_strawberry"};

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

std::vector<double> Frames(HeadlessGame& game, bool full) {
    return game.TimeFrames(kFrames, full, [&](int) { KeepFalling(game.engine(), false); });
}

}  // namespace

int main() {
    kg::PlatformSettings ps;
    ps.offline = true;
    ps.values.connectivityTestUrl.clear();
    auto game = HeadlessGame::Start("bench_fruit", ps);
    if (!game) return 1;
    auto& engine = game->engine();
    const std::string error = engine.RequestLoad("MiniGame1").error();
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
    std::printf("MiniGame1, software rendering at %dx%d, %d frames, %d fruit falling, %d in the basket\n",
                HeadlessGame::kWidth, HeadlessGame::kHeight, kFrames, kFalling, kept);
    PrintMedianAndP99("every frame drawn in full:", Frames(*game, true));
    PrintMedianAndP99("only what changed:", Frames(*game, false));
    return 0;
}
