/*
 * Gives the test components the names by which scene files and bound calls reach them, and defines
 * the one trace that Probe and Echo both append to.
 */
#include "TestComponents.h"

#include "platform/core/Reflect.h"

namespace kg::test {

std::vector<std::string> Probe::trace;

Routine Probe::Wait(float seconds) {
    trace.push_back(tag + ":wait");
    // The routine pauses here, so ":wait" enters the trace before the delay and ":waited" after
    // it.
    co_await WaitForSeconds(seconds);
    trace.push_back(tag + ":waited");
}

void RegisterTestComponents() {
    // Each test calls this; the classes are registered with the first.
    static const bool registered = [] {
        Reflect<Probe>("Probe")
            .Field("tag", &Probe::tag)
            .Field("value", &Probe::value)
            .Method("Ping", &Probe::Ping)
            .Method("Add", &Probe::Add)
            .Method("Say", &Probe::Say)
            .Method("Wait", &Probe::Wait);
        Reflect<Echo>("Echo").Method("Ping", &Echo::Ping);
        // Need::Required makes a null or missing `target` refuse the load, while `star`, declared
        // without it, is left empty.
        Reflect<Aim>("Aim")
            .Reference("target", &Aim::target, "Target", Need::Required)
            .Reference("star", &Aim::star, "Star")
            .Reference("probe", &Aim::probe)
            .Reference("pair", &Aim::pair, std::vector<std::string>{"Star", "Moon"})
            .TaggedReferences("marked", &Aim::marked, "mark")
            .AllReferences("probes", &Aim::probes);
        // `light` is a SceneReference because its object lies outside the template and is looked
        // up where the instance is placed.
        Reflect<Lamp>("Lamp").Reference("bulb", &Lamp::bulb, "Bulb").SceneReference("light", &Lamp::light, "Light");
        return true;
    }();
    (void)registered;
}

}  // namespace kg::test
