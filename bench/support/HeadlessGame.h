#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Services.h"
#include "platform/core/Engine.h"

namespace kg::bench {

// The game as a benchmark measures it: every component registered, the build loaded, the
// services headless, and each frame drawn by SDL's software renderer into a 1280x720 image, so
// no display is needed. The game's log lines are dropped while it lives: they are not figures.
class HeadlessGame {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr double kStep = 1.0 / 60.0;  // the frame step, as on a 60 Hz screen

    // Null when the build does not load or the image cannot be made; `program` then tells why
    // on stderr. `settings.headless` is set whatever it says.
    static std::unique_ptr<HeadlessGame> Start(const char* program, PlatformSettings settings = {});
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Engine& engine() { return *engine_; }
    PlatformServices& services() { return *services_; }

    // The time of each of `frames` frames in milliseconds: the engine's frame with the drawing,
    // the whole image redrawn each frame when `full`, else only what changed. `beforeEach(i)`
    // runs before frame i, untimed: the player's move.
    std::vector<double> TimeFrames(int frames, bool full, const std::function<void(int)>& beforeEach = {});

private:
    HeadlessGame() = default;

    std::unique_ptr<Engine> engine_;
    std::shared_ptr<PlatformServices> services_;  // declared after the engine: it goes first
};

}  // namespace kg::bench
