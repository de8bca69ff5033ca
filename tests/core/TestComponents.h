#pragma once
// Small components that record what the engine does to them.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace kg::test {

// Appends "<tag>:<hook>" to a shared trace for every hook the engine calls.
class Probe : public Component {
public:
    static std::vector<std::string> trace;
    std::string tag;
    int value = 0;
    int updates = 0;
    void Awake() override { trace.push_back(tag + ":Awake"); }
    void OnEnable() override { trace.push_back(tag + ":OnEnable"); }
    void Start() override { trace.push_back(tag + ":Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { trace.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { trace.push_back(tag + ":OnDestroy"); }
    void Ping() { trace.push_back(tag + ":Ping"); }
    void Add(int n) {
        value += n;
        trace.push_back(tag + ":Add" + std::to_string(n));
    }
    void Say(const std::string& word) { trace.push_back(tag + ":Say " + word); }
    Routine Wait(float seconds);
};

// A second kind, to show that messages reach every component that has the method.
class Echo : public Component {
public:
    void Ping() { Probe::trace.push_back("echo:Ping"); }
};

// Objects handed in by the scene: `target` must exist (default "Target"), `star` may be missing
// (default "Star"), `probe` is a component on a named object (no default), `pair` a list
// (defaults "Star" and "Moon", which no test scene holds).
class Aim : public Component {
public:
    Ref<GameObject> target;
    Ref<GameObject> star;
    Ref<Probe> probe;
    std::vector<Ref<GameObject>> pair;
    std::vector<Ref<GameObject>> marked;  // every object tagged "mark", unless the file names others
    std::vector<Ref<Probe>> probes;       // every Probe of the file, unless the file names others
};

// A component for templates: `bulb` is the template's own (default "Bulb"), `light` an object of
// the scene it is placed in (default "Light", may be missing).
class Lamp : public Component {
public:
    Ref<GameObject> bulb;
    Ref<GameObject> light;
};

void RegisterTestComponents();

}  // namespace kg::test
