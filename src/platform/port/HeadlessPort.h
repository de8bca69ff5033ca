#pragma once
#include "platform/port/Port.h"

namespace kg {

// Runs with no display on a simulated clock: fixed 1/60 s steps, as fast as possible. Pictures
// are drawn only when a screenshot asks, by SDL's software renderer into an image, exactly as
// a window would show them.
class HeadlessPort : public Port {
public:
    static constexpr double kStep = 1.0 / 60.0;
    explicit HeadlessPort(PortOptions options) : options_(options) {}
    bool HasWindow() const override { return false; }
    void AttachRenderer(Engine& engine, bool pictures, std::string& note) override;
    void Run(Engine& engine, const PortHooks& hooks) override;

private:
    PortOptions options_;
};

}  // namespace kg
