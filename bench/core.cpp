// Engine core figures: frame overhead, routine resumption, scene loading.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "game/Game.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "support/Timing.h"

namespace {

using kg::bench::Clock;

// Update does a single addition, so the frame figure is nearly all the engine's own cost of
// calling hooks.
class Spinner : public kg::Component {
public:
    float angle = 0;
    void Update() override { angle += 1; }
};

// Never finishes: each resumption goes straight back to waiting, so the number of pending routines
// stays the same through all the measured frames.
kg::Routine Waiter() {
    for (;;) co_await kg::NextFrame();
}

struct Figures {
    double median, p99;
};

// Times each call separately and drops none as warm-up, so callers run any settling frame
// themselves beforehand.
template <class Fn>
Figures Measure(int runs, Fn&& fn) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        auto t0 = Clock::now();
        fn();
        ms.push_back(kg::bench::Ms(Clock::now() - t0));
    }
    return {kg::bench::Percentile(ms, 0.5), kg::bench::Percentile(ms, 0.99)};
}

// Both streams are closed by the time this returns, so the files are complete before the engine
// opens them. The caller removes the folder. Positions repeat in a pattern: object 20 is "Obj20"
// at [3, 2, 0], from 20 % 17 and 20 % 9, with the text "t20".
std::filesystem::path MakeContent(int objects) {
    auto root = std::filesystem::temp_directory_path() / "kidsgame-bench-core";
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "build.json") << R"({"scenes": ["Big"]})";
    std::ofstream f(root / "scenes" / "Big.json");
    f << "{\"objects\": [";
    for (int i = 0; i < objects; ++i) {
        f << (i ? "," : "") << "{\"name\": \"Obj" << i << "\", \"position\": [" << i % 17 << ", " << i % 9
          << ", 0], \"components\": [{\"type\": \"Image\", \"color\": \"#ff8800\"}, {\"type\": \"Text\", \"text\": \"t"
          << i << "\"}]}";
    }
    f << "]}";
    return root;
}

}  // namespace

int main() {
    kg::RegisterGame();
    kg::Reflect<Spinner>("BenchSpinner");
    kg::Log::Disable();
    auto content = MakeContent(500);
    kg::Engine::Options o;
    o.contentRoot = content;
    kg::Engine engine(std::move(o));
    (void)engine.LoadBuild();
    engine.Frame(0);

    for (int i = 0; i < 1000; ++i) engine.CreateObject("spin")->AddComponent<Spinner>();
    // Takes the first frame of the new objects out of the samples.
    engine.Frame(1.0 / 60);
    auto frame = Measure(600, [&] { engine.Frame(1.0 / 60); });
    std::printf("frame with 1000 every-frame hooks: median %.4f ms, p99 %.4f ms\n", frame.median, frame.p99);

    // The holder is a Spinner too, so 1001 hooks now run beside the routines. Compare with the
    // previous figure to see what the routines add.
    auto holder = engine.CreateObject("routines")->AddComponent<Spinner>();
    for (int i = 0; i < 10000; ++i) holder->StartCoroutine(Waiter());
    engine.Frame(1.0 / 60);
    auto routines = Measure(300, [&] { engine.Frame(1.0 / 60); });
    std::printf("frame with 10000 pending routines (+1000 hooks): median %.4f ms, p99 %.4f ms\n", routines.median,
                routines.p99);

    // The request and the frame after it are timed as one, because the scene is built in that
    // frame and not in the call.
    auto load = Measure(30, [&] {
        (void)engine.RequestLoad("Big");
        engine.Frame(1.0 / 60);
    });
    std::printf("loading a 500-object scene file: median %.3f ms, p99 %.3f ms\n", load.median, load.p99);
    std::filesystem::remove_all(content);
    return 0;
}
