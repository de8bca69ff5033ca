#pragma once
#include "platform/port/Port.h"

namespace kg {

// Runs with no display on a simulated clock: fixed 1/60 s steps, as fast as possible. Pictures
// are drawn only when a screenshot asks, by SDL's software renderer into an image, exactly as
// a window would show them.
//
// Resting, it runs the frames a window would run and no others: after each frame it asks
// RestRule, and where a window would sleep it moves the clocks over the rest at once and runs
// no frame during it (a frame paced at 30 Hz is one step of 1/30 s). It keeps the same account
// of what changed on screen as a window, so a game that would freeze in a window freezes here.
class HeadlessPort : public Port {
public:
    static constexpr double kStep = 1.0 / 60.0;
    explicit HeadlessPort(PortOptions options, bool resting = false) : options_(options), resting_(resting) {}
    bool HasWindow() const override { return false; }
    void AttachRenderer(Engine& engine, bool pictures, std::string& note) override;
    void Run(Engine& engine, const PortHooks& hooks) override;
    // Resting: frames run and real seconds skipped over in rests, so far.
    long FramesRun() const { return framesRun_; }
    double SecondsRested() const { return rested_; }

private:
    PortOptions options_;
    bool resting_;
    long framesRun_ = 0;
    double rested_ = 0;
};

}  // namespace kg
