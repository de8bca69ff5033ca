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
    void OnMouseDown(const PointerEvent&) override { Note("down"); }
    void OnMouseDrag(const PointerEvent& e) override;
    void OnMouseUp(const PointerEvent&) override { Note("up"); }
    void Pick(int n) { Note("pick " + std::to_string(n)); }
    void Say(std::string s) { Note("say " + s); }
    void Ping() { Note("ping"); }
    // Stores and logs the number ("picked N"), for scripts to check.
    void Remember(int n);
    // Follows the pointer while dragged, as the game's drag controllers do.
    bool follow = false;

private:
    void Note(const std::string& what) { trace.push_back(Owner()->name() + ":" + what); }
};

// Logs "pref <value of 'coins'>" when created, to show what a script set before the start.
class PrefReader : public Component {
public:
    void Awake() override;
};

// Writes what the Input facade says in each Update: "D" pressed this frame, "H" held, "U" released
// this frame, "B" back key released this frame, "-" nothing.
class InputSampler : public Component {
public:
    static std::vector<std::string> frames;
    void Update() override;
};

void RegisterFrontendProbes();

// A test world with the input system attached: presses and releases at screen points
// (pixels of the 1280x720 view, origin at the lower left) or at objects' centres.
class PointerWorld : public TestWorld {
public:
    PointerWorld();
    InputSystem& input() { return engine().Input(); }
    // A press at the point, delivered in the next frame.
    void Press(float x, float y);
    void Release(float x, float y);
    // Press, a frame, release, a frame.
    void Tap(float x, float y);
    // The screen point of a world position.
    static Vector2 Screen(float worldX, float worldY);
};

}  // namespace kg::test
