#pragma once
#include "platform/port/Port.h"

namespace kg {

// Runs frames of a fixed step with no pictures at all (the render server keeps its null
// backend): what tests and tools use to drive the engine the way the app does.
class NullPort : public Port {
public:
    explicit NullPort(double step = 1.0 / 60.0) : step_(step) {}
    bool HasWindow() const override { return false; }
    void AttachRenderer(Engine&, bool, std::string&) override {}
    void Run(Engine& engine, const PortHooks& hooks) override;

private:
    double step_;
};

}  // namespace kg
