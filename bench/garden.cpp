// Garden figures, drawn with SDL's software renderer at 1280x720 (no display needed):
//  - scene load: the frame that builds a garden scene, enters its level and draws it, median over
//    20 loads of the map and of each level scene;
//  - frame time of the garden levels while they play (the countdown ticking, the tutorial hand
//    tapping, the open level pulsing), median and 99th percentile over 600 frames, once redrawing
//    everything each frame and once drawing only what changed.
#include <cstdio>
#include <string>
#include <vector>

#include "support/HeadlessGame.h"
#include "support/Timing.h"

namespace {

using kg::bench::Clock;
using kg::bench::HeadlessGame;
using kg::bench::Ms;
using kg::bench::Percentile;
constexpr int kLoads = 20;
constexpr int kFrames = 600;
constexpr double kStep = HeadlessGame::kStep;
const char* kScenes[] = {"GardenMap", "CleaningGarden1", "GardeningFlowers1", "GardenDecoration1", "FlowerShop1"};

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

}  // namespace

int main() {
    auto game = HeadlessGame::Start("bench_garden");
    if (!game) return 1;
    auto& engine = game->engine();
    engine.Frame(0);
    std::printf("garden, software rendering at %dx%d\n", HeadlessGame::kWidth, HeadlessGame::kHeight);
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
        const auto full = game->TimeFrames(kFrames, true);
        const auto changed = game->TimeFrames(kFrames, false);
        std::printf("    %-20s full: median %6.2f ms p99 %6.2f ms   only what changed: median %6.2f ms p99 %6.2f ms\n",
                    scene, Percentile(full, 0.5), Percentile(full, 0.99), Percentile(changed, 0.5),
                    Percentile(changed, 0.99));
    }
    return 0;
}
