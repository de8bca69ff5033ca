// Fruit slicing figures, drawn with SDL's software renderer at 1280x720 (no display needed):
//  - the busiest frame: 30 fruit in flight and 300 pieces falling, engine frame with its physics
//    steps and the drawing, median and 99th percentile over 600 frames;
//  - one shatter of a circle fruit into its 30 pieces, median over 300;
//  - resident memory over 5 minutes of play (game time) with a random swipe every half second,
//    restarting whenever a bomb or the stopwatch ends the game: figures per minute.
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "fruitslice/FruitSpawner.h"
#include "fruitslice/FruitSliceGame.h"
#include "fruitslice/SliceStopwatch.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderServer.h"
#include "platform/render/Viewport.h"
#include "platform/slicer/SpriteSlicer.h"
#include "support/HeadlessGame.h"
#include "support/Timing.h"

namespace {

using kg::bench::Clock;
using kg::bench::HeadlessGame;
using kg::bench::Ms;
using kg::bench::Percentile;
constexpr int kWidth = HeadlessGame::kWidth, kHeight = HeadlessGame::kHeight;
constexpr double kStep = HeadlessGame::kStep;
const char* kFruit[] = {"SliceApple", "SliceOrange", "SliceWatermelon", "SlicePeach", "SliceCoconut", "SliceBanana",
                        "SlicePineapple", "SliceKiwi", "SliceLemon", "SlicePear", "SliceStrawberry", "SliceMango"};

// Reads the first two fields of statm, total and resident size, both in pages. With 4096-byte
// pages, 25600 resident pages give 100 MiB; if the file cannot be read the result is 0.
double ResidentMiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The game and the random generator are shared by all sections, so their order matters: Start has
// to succeed first, and BusiestFrame leaves the scene changed for OneShatter. The engine pointer
// is borrowed from game and is valid as long as game lives.
struct Bench {
    std::unique_ptr<HeadlessGame> game;
    kg::Engine* engine = nullptr;
    // The fixed seed repeats the same sequence of numbers from run to run; adding or removing a
    // Uniform call shifts every later throw and swipe.
    std::mt19937 rng{7};

    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }

    bool Start() {
        game = HeadlessGame::Start("bench_fruitslice");
        if (!game) return false;
        engine = &game->engine();
        return Play();
    }

    // (Re)loads the game and closes its tutorial.
    bool Play() {
        const std::string error = engine->RequestLoad("MiniGameFruitSlice").error();
        if (!error.empty()) {
            std::fprintf(stderr, "bench_fruitslice: %s\n", error.c_str());
            return false;
        }
        engine->Frame(kStep);
        engine->Frame(kStep);
        // Looked up after two frames, because RequestLoad just asks for the scene and the engine's
        // frames carry the load out.
        auto play = engine->Find("Canvas/PopUps/Tutorial/Card/Play");
        if (!play) return false;
        play->GetComponent<kg::Button>()->Click();
        for (int i = 0; i < 90; ++i) engine->Frame(kStep);  // the tutorial closes
        return true;
    }

    kg::Ref<kg::GameObject> Throw(const char* what) {
        auto go = engine->Instantiate(what, kg::Vector3{Uniform(-7, 7), Uniform(-3.5f, 3.5f), 0});
        if (go) go->GetComponent<kg::Rigidbody2D>()->SetVelocity({Uniform(-1, 1), Uniform(-2, 6)});
        return go;
    }

    // Keeps everything on the board: what falls low goes back up (fruit thrown again, pieces to the top).
    void Recycle(std::vector<kg::Ref<kg::GameObject>>& things, bool fruit) {
        for (auto& go : things) {
            if (!go) continue;
            const kg::Vector3 p = go->transform().Position();
            if (p.y > -4.5f) continue;
            // Fruit restarts at -4.4, just above the -4.5 threshold, with an upward speed of 9 to
            // 12, so it is not picked up again before it has flown. Pieces restart at 5.2 with no
            // vertical speed and simply fall.
            go->transform().SetPosition({Uniform(-7, 7), fruit ? -4.4f : 5.2f, 0});
            go->GetComponent<kg::Rigidbody2D>()->SetVelocity({Uniform(-1, 1), fruit ? Uniform(9, 12) : 0});
        }
    }

    void BusiestFrame() {
        // Without the spawner, the fruit on the board is what this method throws, which keeps the
        // load steady.
        engine->Find("FruitSpawner")->GetComponent<kg::FruitSpawner>()->SetEnabled(false);
        engine->Find("Stopwatch")->GetComponent<kg::SliceStopwatch>()->startingTime = 1e6f;
        std::vector<kg::Ref<kg::GameObject>> fruit, pieces;
        for (int i = 0; i < 30; ++i) fruit.push_back(Throw(kFruit[i % 12]));
        std::vector<kg::SlicedSpriteInfo> records;
        // Ten fruit at 30 pieces each make the 300 pieces; OneShatter checks that count for the
        // same kind of fruit.
        for (int i = 0; i < 10; ++i) {
            auto ball = Throw("SliceOrange");
            kg::SpriteSlicer::ShatterSprite(*ball, 60, true, records, 0);
        }
        engine->Frame(kStep);
        engine->ForEachObject([&](kg::GameObject& go) {
            // Pieces are recognised by name. They are held as Refs, which turn false once the
            // object is gone, so Recycle and the counts below can skip lost ones.
            if (go.name() == "Orange_child")
                pieces.emplace_back(std::static_pointer_cast<kg::GameObject>(go.shared_from_this()));
        });
        std::vector<double> ms;
        // The first 120 of the 720 frames let the scene settle and are not recorded, leaving 600.
        // Recycle runs before the clock is read, so its cost stays out.
        for (int i = 0; i < 720; ++i) {
            Recycle(fruit, true);
            Recycle(pieces, false);
            const auto t = Clock::now();
            engine->Frame(kStep);
            if (i >= 120) ms.push_back(Ms(Clock::now() - t));
        }
        // Counted after the run, so the printed line shows how many really lasted to the end.
        int flying = 0, falling = 0;
        for (auto& f : fruit) flying += static_cast<bool>(f);
        for (auto& p : pieces) falling += static_cast<bool>(p);
        std::printf("  busiest frame (%d fruit, %d pieces, 600 frames): median %.2f ms   p99 %.2f ms\n", flying, falling,
                    Percentile(ms, 0.5), Percentile(ms, 0.99));
        // Cleared away so that OneShatter does not start with 300 old pieces, which bear the name
        // it searches for.
        for (auto& go : fruit)
            if (go) engine->Destroy(go.get());
        for (auto& go : pieces)
            if (go) engine->Destroy(go.get());
        engine->Frame(kStep);
    }

    void OneShatter() {
        std::vector<double> ms;
        std::vector<kg::SlicedSpriteInfo> records;
        for (int i = 0; i < 300; ++i) {
            auto ball = engine->Instantiate("SliceOrange", kg::Vector3{0, 0, 0});
            // The clock covers ShatterSprite alone; creating the fruit, destroying the pieces and
            // the frame that follows are left out.
            const auto t = Clock::now();
            const int made = kg::SpriteSlicer::ShatterSprite(*ball, 60, true, records, 3);
            ms.push_back(Ms(Clock::now() - t));
            // A wrong count is reported, but its time still goes into the figures.
            if (made != 30) std::fprintf(stderr, "bench_fruitslice: %d pieces\n", made);
            engine->ForEachObject([&](kg::GameObject& go) {
                if (go.name() == "Orange_child") engine->Destroy(&go);
            });
            engine->Frame(kStep);
        }
        std::printf("  one circle-fruit shatter into 30 pieces: median %.3f ms   p99 %.3f ms\n", Percentile(ms, 0.5),
                    Percentile(ms, 0.99));
    }

    // A swipe across the board from a random point, ten frames long.
    void Swipe() {
        auto& in = engine->Input();
        // The start lies within x 100 to 1180 and y 100 to 520. Ten moves of up to 30 pixels can
        // carry the swipe past the window's edge, for example from x 1180 to 1480.
        float x = Uniform(100, kWidth - 100), y = Uniform(100, kHeight - 200);
        const float dx = Uniform(-30, 30), dy = Uniform(-30, 30);
        in.Push(kg::InputEvent::Down(x, y));
        for (int i = 0; i < 10; ++i) {
            // Running a frame before each move gives the press a frame of its own and spreads the
            // path over time. The last move and the release share the frame after the loop, making
            // 11 frames in all.
            engine->Frame(kStep);
            x += dx;
            y += dy;
            in.Push(kg::InputEvent::Move(x, y));
        }
        in.Push(kg::InputEvent::Up(x, y));
        engine->Frame(kStep);
    }

    bool Memory() {
        // Reloading brings back the spawner and stopwatch that BusiestFrame altered.
        if (!Play()) return false;
        std::printf("  memory over 5 minutes of play with random swipes (resident, MiB):");
        int restarts = 0;
        for (int minute = 1; minute <= 5; ++minute) {
            // A swipe's 11 frames and the 19 below make 30, half a second at 60 frames a second;
            // 120 of these make a minute.
            for (int half = 0; half < 120; ++half) {
                Swipe();
                for (int f = 0; f < 19; ++f) engine->Frame(kStep);
                auto over = engine->Find("Canvas/PopUps/PopUpTimeUp");
                auto won = engine->Find("Canvas/PopUps/PopUpMessage");
                // Being found is not enough, as a pop-up can exist while hidden; it has to be
                // active in the hierarchy.
                if ((over && over->activeInHierarchy()) || (won && won->activeInHierarchy())) {
                    // A restart runs 92 more frames, 2 to load and 90 for the tutorial, on top of
                    // the minute's 3600.
                    if (!Play()) return false;
                    ++restarts;
                }
            }
            // Printed beside the memory figure, to tell growth in objects from growth elsewhere.
            size_t objects = 0;
            engine->ForEachObject([&](kg::GameObject&) { ++objects; }, true);
            std::printf("  min %d: %.1f (%zu objects)", minute, ResidentMiB(), objects);
        }
        std::printf("\n  games restarted after a bomb or time-up: %d\n", restarts);
        return true;
    }
};

}  // namespace

int main() {
    Bench b;
    if (!b.Start()) return 1;
    std::printf("fruit slicing, software rendering at %dx%d, physics step 0.02 s\n", kWidth, kHeight);
    b.BusiestFrame();
    b.OneShatter();
    if (!b.Memory()) return 1;
    return 0;
}
