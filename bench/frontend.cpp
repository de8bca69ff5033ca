// Front-end figures, drawn with SDL's software renderer at 1280x720 (no display needed):
//  - start-up: from the start of the program to the first presented frame of the game;
//  - frame time (engine frame + drawing) over 600 frames of the "Selection" scene (when it is in
//    the build) and of a fixture of 60 sprites and 12 texts, median and 99th percentile, once
//    redrawing every frame in full and once drawing only what changed;
//  - frame time while a video ad card shows: its close ring counting down, then the close button up.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/ads/SimulatedAdServer.h"
#include "platform/render/RenderServer.h"
#include "support/HeadlessGame.h"
#include "support/Timing.h"

namespace {

using kg::bench::Clock;
using kg::bench::HeadlessGame;
using kg::bench::Ms;
using kg::bench::Percentile;
constexpr int kFrames = 600;

// 60 sprites in a grid, some turning, 12 texts and a canvas panel: a busy activity screen.
std::string Fixture() {
    const char* pics[] = {"apple", "banana", "grapes", "orange", "strawberry", "pear", "cherries", "lemon",
                          "carrot", "tomato", "broccoli", "corn", "cat", "dog", "bunny", "bear"};
    std::string doc = R"({"objects": [{"name": "Bg", "components": [{"type": "SpriteRenderer", "sprite": "sprites/bg_select.png", "size": [17.78, 10], "sortingOrder": -5}]})";
    for (int i = 0; i < 60; ++i) {
        const float x = -7.5f + (i % 10) * 1.65f, y = -3.8f + (i / 10) * 1.5f;
        doc += ",{\"name\": \"S" + std::to_string(i) + "\", \"position\": [" + std::to_string(x) + ", " + std::to_string(y) +
               ", 0], \"components\": [{\"type\": \"SpriteRenderer\", \"sprite\": \"sprites/" + pics[i % 16] +
               ".png\", \"size\": [1.3, 1.3], \"sortingOrder\": " + std::to_string(i % 3) + "}]}";
    }
    for (int i = 0; i < 12; ++i)
        doc += ",{\"name\": \"T" + std::to_string(i) + "\", \"position\": [" + std::to_string(-6 + (i % 6) * 2.4f) + ", " +
               std::to_string(i < 6 ? 4.4f : -4.6f) +
               ", 0], \"components\": [{\"type\": \"Tk2dTextMesh\", \"text\": \"Item " + std::to_string(i) +
               "\", \"size\": 0.4, \"sortingOrder\": 4}]}";
    doc += R"(,{"name": "Canvas", "children": [{"name": "Panel", "components": [
      {"type": "RectTransform", "offsetMin": [-3, -1], "offsetMax": [3, 1]},
      {"type": "Image", "sprite": "sprites/ui_panel.png", "sliceBorder": 64}],
      "children": [{"name": "Title", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]},
        {"type": "Text", "text": "Pick a game!", "fontSize": 0.7}]}]}]}]})";
    return doc;
}

// Frame times of `frames` frames; `full` redraws everything every frame. In the fixture one
// sprite circles, as a decoration would.
std::vector<double> Frames(HeadlessGame& game, bool full, int frames) {
    auto mover = game.engine().Find("S33");
    return game.TimeFrames(frames, full, [&](int i) {
        if (mover) mover->transform().SetPosition({-2.55f + 0.3f * std::cos(i * 0.1f), 0.7f + 0.3f * std::sin(i * 0.1f), 0});
    });
}

void Report(const char* what, const std::vector<double>& ms, const kg::RenderServer::Stats& before,
            const kg::RenderServer::Stats& after) {
    std::printf("  %-30s median %6.2f ms   p99 %6.2f ms   (full %llu, partial %llu, skipped %llu)\n", what,
                Percentile(ms, 0.5), Percentile(ms, 0.99), static_cast<unsigned long long>(after.full - before.full),
                static_cast<unsigned long long>(after.partial - before.partial),
                static_cast<unsigned long long>(after.skipped - before.skipped));
}

// Loads a scene of the build by name (or the fixture document) and prints its frame times.
bool Measure(HeadlessGame& game, const char* what, const std::string& fixture) {
    auto& engine = game.engine();
    auto& render = kg::RenderServer::Of(engine);
    const std::string error = (fixture.empty() ? engine.RequestLoad(what)
                                               : engine.RequestLoadDocument("Fixture", nlohmann::json::parse(fixture)))
                                  .error();
    if (!error.empty()) {
        std::fprintf(stderr, "bench_frontend: %s\n", error.c_str());
        return false;
    }
    Frames(game, true, 120);  // settle: the scene's entrance animations and first pictures
    std::printf("  scene: %s, %d frames%s\n", what, kFrames, fixture.empty() ? "" : " (one sprite circling)");
    const auto s0 = render.GetStats();
    const auto full = Frames(game, true, kFrames);
    const auto s1 = render.GetStats();
    Report("every frame drawn in full:", full, s0, s1);
    const auto changed = Frames(game, false, kFrames);
    Report("only what changed:", changed, s1, render.GetStats());
    return true;
}

// A video card over the scene: 5 s of the close ring emptying (drawn every frame), then the
// close button, which changes only with the progress bar and the reward line.
bool MeasureAdCard(HeadlessGame& game) {
    auto& render = kg::RenderServer::Of(game.engine());
    kg::FullScreenShow show;
    show.kind = kg::FullScreenAdKind::RewardedVideo;
    show.lengthSeconds = 60;
    show.closeAfterSeconds = 5;
    if (!game.services().AdServer().OpenFullScreen(show)) {
        std::fprintf(stderr, "bench_frontend: the ad screen is busy\n");
        return false;
    }
    constexpr int kRingFrames = 290;  // within the 5 s countdown at 60 frames a second
    std::printf("  video ad card, %d frames each\n", kRingFrames);
    const auto s0 = render.GetStats();
    const auto ring = Frames(game, false, kRingFrames);
    const auto s1 = render.GetStats();
    Report("close ring counting down:", ring, s0, s1);
    Frames(game, false, 20);  // the countdown ends
    const auto s2 = render.GetStats();
    const auto up = Frames(game, false, kRingFrames);
    Report("close button up:", up, s2, render.GetStats());
    return true;
}

}  // namespace

int main() {
    const auto programStart = Clock::now();
    kg::PlatformSettings ps;
    ps.values.simulatedAds.autoPlay = true;
    auto game = HeadlessGame::Start("bench_frontend", ps);
    if (!game) return 1;
    auto& engine = game->engine();
    auto& render = kg::RenderServer::Of(engine);
    (void)engine.RequestLoad(0);
    engine.Frame(0);
    while (!render.PresentedLastFrame()) engine.Frame(HeadlessGame::kStep);
    std::printf("front end, software rendering at %dx%d\n", HeadlessGame::kWidth, HeadlessGame::kHeight);
    std::printf("  start-up to the first presented frame: %.1f ms\n", Ms(Clock::now() - programStart));

    // The title and the main menu: decorations turning, pulsing and bobbing all the time.
    for (const char* scene : {"Selection", "Home", "MainMenu"})
        if (engine.BuildIndexOf(scene) >= 0 && !Measure(*game, scene, "")) return 1;
    if (!Measure(*game, "fixture of 60 sprites and 12 texts", Fixture())) return 1;
    if (!MeasureAdCard(*game)) return 1;
    return 0;
}
