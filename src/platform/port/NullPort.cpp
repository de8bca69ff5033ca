/*
 * Starts with a zero-length frame, then takes fixed steps without waiting until `afterFrame`
 * returns false.
 */
#include "platform/port/NullPort.h"

#include "platform/core/Engine.h"

namespace kg {

void NullPort::Run(Engine& engine, const PortHooks& hooks) {
    engine.Frame(0);
    long frames = 1;
    while (hooks.afterFrame(frames)) {
        engine.Frame(step_);
        ++frames;
    }
}

}  // namespace kg
