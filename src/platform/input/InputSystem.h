#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/PointerRouter.h"

namespace kg {

class Engine;

// The input of one engine: raw events queue up (from the window or a play script) and are
// delivered at the start of the next frame (FramePhase::Input), before the components' Update.
// At most one press or release of the pointer, and of each key, takes effect per frame, so a
// press and its release in the same instant still show as two frames to game code.
// While a full-screen ad is on screen it takes the pointer and the back key; a banner takes the
// taps that land on it. The engine owns it (Engine::Input) and runs it once per frame.
class InputSystem {
public:
    explicit InputSystem(Engine& engine) : engine_(engine) {}

    void Push(const InputEvent& e);
    // Delivers the queued events of this frame (FramePhase::Input).
    void RunFrame();
    bool Pending() const { return !queue_.empty(); }
    // Real seconds (the engine's clock) since the last event was pushed; infinity before any.
    double SecondsSinceInput() const;

    // --- state of this frame, for the Input facade ---
    // Presses that the ad overlay took do not reach game code.
    bool PointerHeld() const { return held_ && !pressOnAd_; }
    bool PointerWentDown() const { return wentDown_ && !adTransition_; }
    bool PointerWentUp() const { return wentUp_ && !adTransition_; }
    Vector2 PointerPosition() const { return position_; }
    bool KeyHeld(KeyCode k) const { return keysHeld_.count(k) != 0; }
    bool KeyWentDown(KeyCode k) const { return keysDown_.count(k) != 0; }
    bool KeyWentUp(KeyCode k) const { return keysUp_.count(k) != 0; }
    const Ref<GameObject>& PressedObject() const { return router_.Pressed(); }
    // This frame's press and release of the pointer as the scene saw them (what lay under it,
    // where in the world), for code that watches the whole screen; null when there was none
    // (or the ad overlay took it).
    const PointerEvent* PressThisFrame() const { return down_ ? &*down_ : nullptr; }
    const PointerEvent* ReleaseThisFrame() const { return up_ ? &*up_ : nullptr; }

    // A layer over the scene (a grown-up gate) that takes the back key while `owner` lives:
    // the newest live taker gets each back press, and the scene's code never sees it.
    void TakeBack(const Ref<GameObject>& owner, std::function<void()> onBack);


private:
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const InputEvent& e, bool& pointerChanged, std::set<KeyCode>& keysChanged);
    void PointerDown(Vector2 p);
    void PointerUp(Vector2 p);
    // Where a pointer event lands in the ad overlay: true when the overlay takes it.
    bool AdOverlayTakes(Vector2 p) const;
    // Whether a layer over the scene takes the back key now (dead takers are dropped).
    bool BackTaken();
    void GiveBack();

    struct BackTaker {
        Ref<GameObject> owner;
        std::function<void()> onBack;
    };
    std::vector<BackTaker> backTakers_;

    Engine& engine_;
    std::deque<InputEvent> queue_;
    PointerRouter router_;
    std::optional<PointerEvent> down_, up_;  // this frame's
    Vector2 position_;
    bool held_ = false, wentDown_ = false, wentUp_ = false;
    bool pressOnAd_ = false;       // the current press belongs to the ad overlay
    bool pressOnAdClose_ = false;  // ... and began on its close button
    bool adTransition_ = false;    // this frame's press or release was the ad overlay's
    std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
    double lastEvent_ = -1;  // engine real time of the last push (-1: none yet)
};

}  // namespace kg
