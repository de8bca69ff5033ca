#pragma once
// Components and helpers for the front-end tests: a probe that records pointer hooks and the
// operations controls call, and a world whose pointer can be pressed at screen points.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "support/TestWorld.h"

namespace kg::test {

// Appends "<object>:<what>" to a shared trace.
class PointerProbe : public Component {
public:
    static std::vector<std::string> trace;
    void OnMouseDown() override { Note("down"); }
    void OnMouseDrag() override { Note("drag"); }
    void OnMouseUp() override { Note("up"); }
    void Pick(int n) { Note("pick " + std::to_string(n)); }
    void Say(std::string s) { Note("say " + s); }
    void Ping() { Note("ping"); }

private:
    void Note(const std::string& what) { trace.push_back(Owner()->name() + ":" + what); }
};

void RegisterFrontendProbes();

// A test world with the input system attached: presses and releases at screen points
// (pixels of the 1280x720 view, origin at the lower left) or at objects' centres.
class PointerWorld : public TestWorld {
public:
    PointerWorld();
    InputSystem& input() { return InputSystem::Of(engine()); }
    // A press at the point, delivered in the next frame.
    void Press(float x, float y);
    void Release(float x, float y);
    // Press, a frame, release, a frame.
    void Tap(float x, float y);
    // The screen point of a world position.
    static Vector2 Screen(float worldX, float worldY);
};

}  // namespace kg::test
