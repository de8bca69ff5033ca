// Engine core figures: frame overhead, routine resumption, scene loading (also of scenes of up
// to 100,000 objects, to show that no cost grows with the square of their number).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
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

// A build of "Big" (`objects` objects, each with a sprite, a box collider and a body that does
// not fall, none touching)
// and "Empty", with the game's pictures.
std::filesystem::path MakeBigContent(int objects) {
    auto root = std::filesystem::temp_directory_path() / ("kidsgame-bench-big-" + std::to_string(objects));
    std::filesystem::create_directories(root / "scenes");
    std::error_code ec;
    std::filesystem::create_directory_symlink(std::filesystem::path(KG_SOURCE_DIR) / "assets", root / "assets", ec);
    std::ofstream(root / "scenes" / "build.json") << R"({"scenes": ["Big", "Empty"]})";
    std::ofstream(root / "scenes" / "Empty.json") << R"({"objects": []})";
    std::ofstream f(root / "scenes" / "Big.json");
    f << "{\"objects\": [";
    for (int i = 0; i < objects; ++i)
        f << (i ? "," : "") << "{\"name\": \"Obj" << i << "\", \"position\": [" << (i % 300) * 2 << ", " << (i / 300) * 2
          << ", 0], \"components\": [{\"type\": \"SpriteRenderer\", \"sprite\": \"sprites/apple.png\"}, "
             "{\"type\": \"BoxCollider2D\", \"size\": [1, 1]}, {\"type\": \"Rigidbody2D\", \"gravityScale\": 0}]}";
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
    engine.Frame(1.0 / 60);
    auto frame = Measure(600, [&] { engine.Frame(1.0 / 60); });
    std::printf("frame with 1000 every-frame hooks: median %.4f ms, p99 %.4f ms\n", frame.median, frame.p99);

    auto holder = engine.CreateObject("routines")->AddComponent<Spinner>();
    for (int i = 0; i < 10000; ++i) holder->StartCoroutine(Waiter());
    engine.Frame(1.0 / 60);
    auto routines = Measure(300, [&] { engine.Frame(1.0 / 60); });
    std::printf("frame with 10000 pending routines (+1000 hooks): median %.4f ms, p99 %.4f ms\n", routines.median,
                routines.p99);

    auto load = Measure(30, [&] {
        (void)engine.RequestLoad("Big");
        engine.Frame(1.0 / 60);
    });
    std::printf("loading a 500-object scene file: median %.3f ms, p99 %.3f ms\n", load.median, load.p99);
    std::filesystem::remove_all(content);

    // Big scenes, once each: every cost should grow with the count, not with its square. Each
    // object has a picture, a collider and a body, spread out so that no two touch; the scene is loaded,
    // played for a second, left for an empty one, and the engine with a big scene is let go.
    for (int objects : {10000, 20000, 40000, 100000}) {
        auto bigContent = MakeBigContent(objects);
        kg::Engine::Options bo;
        bo.contentRoot = bigContent;
        auto big = std::make_unique<kg::Engine>(std::move(bo));
        (void)big->LoadBuild();
        auto t0 = Clock::now();
        (void)big->RequestLoad("Big");
        big->Frame(0);
        const double loadMs = kg::bench::Ms(Clock::now() - t0);
        t0 = Clock::now();
        for (int f = 0; f < 60; ++f) big->Frame(1.0 / 60);
        const double playMs = kg::bench::Ms(Clock::now() - t0);
        t0 = Clock::now();
        (void)big->RequestLoad("Empty");
        big->Frame(1.0 / 60);
        const double leaveMs = kg::bench::Ms(Clock::now() - t0);
        (void)big->RequestLoad("Big");
        big->Frame(0);
        t0 = Clock::now();
        big.reset();
        const double endMs = kg::bench::Ms(Clock::now() - t0);
        std::printf("%6d objects with a picture, a collider and a body: load %5.0f ms (%.1f us an object), 60 frames %5.0f ms, "
                    "leave %4.0f ms, end of the run %4.0f ms\n",
                    objects, loadMs, loadMs * 1000 / objects, playMs, leaveMs, endMs);
        std::filesystem::remove_all(bigContent);
    }
    return 0;
}
