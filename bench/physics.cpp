// Time of one fixed physics step with 300 bodies (circles, boxes and triangles falling into a
// walled pit, piling up and touching each other) plus a few trigger volumes, over 600 steps.
// Prints the median and 99th percentile of the step alone, and of the end-of-frame sync of the
// objects' poses into the world.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/Timing.h"

namespace {

constexpr int kBodies = 300;
constexpr int kSteps = 600;

struct Figures {
    double median, p99;
};

Figures Summarise(const std::vector<double>& ms) {
    return {kg::bench::Percentile(ms, 0.5), kg::bench::Percentile(ms, 0.99)};
}

// Gets a collider but no Rigidbody2D, so it stays where it is put while the bodies fall against
// it.
kg::Ref<kg::GameObject> Wall(kg::Engine& engine, kg::Vector3 at, kg::Vector2 size) {
    auto go = engine.CreateObject("wall");
    go->transform().SetPosition(at);
    go->AddComponent<kg::BoxCollider2D>()->size = size;
    return go;
}

// Lays the bodies out in rows of 24, wide enough apart not to touch at the start, with shapes and
// masses taking turns. Body 299 is in column 11 of row 12, at x -0.5 and y 9.2; 299 % 3 = 2 makes
// it a triangle and 299 % 5 = 4 gives it a mass of 1.3. The 300 bodies split into 100 of each
// shape.
void AddBody(kg::Engine& engine, int i) {
    auto go = engine.CreateObject("b" + std::to_string(i));
    go->transform().SetPosition({-6.0f + static_cast<float>(i % 24) * 0.5f, 2.0f + static_cast<float>(i / 24) * 0.6f, 0});
    switch (i % 3) {
        case 0: go->AddComponent<kg::CircleCollider2D>()->radius = 0.2f; break;
        case 1: go->AddComponent<kg::BoxCollider2D>()->size = {0.4f, 0.3f}; break;
        default: go->AddComponent<kg::PolygonCollider2D>()->points = {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0, 0.25f}}; break;
    }
    go->AddComponent<kg::Rigidbody2D>()->mass = 0.5f + static_cast<float>(i % 5) * 0.2f;
}

}  // namespace

int main() {
    kg::Engine::Options options;
    options.contentRoot = KG_SOURCE_DIR;
    kg::Engine engine(std::move(options));
    engine.Frame(0);
    // The floor's top is at y -4 and the walls' inner faces are at x -7 and 7, so the starting
    // grid, from x -6 to 5.5, fits between them.
    Wall(engine, {0, -4.5f, 0}, {16, 1});
    Wall(engine, {-7.5f, 0, 0}, {1, 10});
    Wall(engine, {7.5f, 0, 0}, {1, 10});
    // Centred at x -4.5, -1.5, 1.5 and 4.5, each 2 wide and spanning y -2.5 to -1.5, above the
    // floor. Being triggers, they report contact without holding a body up.
    for (int i = 0; i < 4; ++i) {  // catch zones the bodies fall through
        auto zone = engine.CreateObject("zone");
        zone->transform().SetPosition({-4.5f + static_cast<float>(i) * 3, -2, 0});
        auto box = zone->AddComponent<kg::BoxCollider>();
        box->size = {2, 1, 1};
        box->isTrigger = true;
    }
    for (int i = 0; i < kBodies; ++i) AddBody(engine, i);
    auto& world = kg::PhysicsWorld::Of(engine);
    std::vector<double> step, sync;
    // Drives the world directly instead of through engine frames, which keeps hooks and drawing
    // out of the figures. The 600 steps cover 12 s of simulated time and none is dropped, so the
    // percentiles mix the free fall with the settled pile.
    for (int s = 0; s < kSteps; ++s) {
        auto a = std::chrono::steady_clock::now();
        world.Step(0.02);
        // Ends the step's time and starts the sync's, so nothing between the two goes uncounted.
        auto b = std::chrono::steady_clock::now();
        world.SyncTransforms();
        auto c = std::chrono::steady_clock::now();
        step.push_back(std::chrono::duration<double, std::milli>(b - a).count());
        sync.push_back(std::chrono::duration<double, std::milli>(c - b).count());
    }
    const Figures st = Summarise(step), sy = Summarise(sync);
    std::printf("physics: %zu bodies, %zu colliders, %d steps of 0.02 s\n", world.BodyCount(), world.ColliderCount(), kSteps);
    std::printf("physics: step            median %.3f ms  p99 %.3f ms  (target < 1 ms)\n", st.median, st.p99);
    std::printf("physics: end-of-frame sync median %.3f ms  p99 %.3f ms\n", sy.median, sy.p99);
    return 0;
}
