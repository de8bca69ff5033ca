/*
 * Queues raw input events and, once per frame, turns them into the state that game code asks for.
 * Push only stores an event; RunFrame clears the last frame's presses and releases, then applies
 * events from the front until one has to wait. A pointer press goes either to the ad overlay or
 * through the router to the scene, and its release follows the same way. Engine::Input makes the
 * system and hooks RunFrame into the frame.
 */
#include "platform/input/InputSystem.h"

#include <limits>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ads/AdOverlay.h"
#include "platform/render/Viewport.h"

namespace kg {
namespace {

// Screen point (lower-left origin) to the ad overlay's top-left origin.
Vector2 ToOverlay(Vector2 p) { return {p.x, Viewport::Current().View().h - p.y}; }

}  // namespace

void InputSystem::Push(const InputEvent& e) {
    queue_.push_back(e);
    // Stamped at the push, not at delivery, so even a repeat that Apply ignores later counts as
    // input.
    lastEvent_ = engine_.realTime();
}

double InputSystem::SecondsSinceInput() const {
    return lastEvent_ < 0 ? std::numeric_limits<double>::infinity() : engine_.realTime() - lastEvent_;
}

void InputSystem::RunFrame() {
    wentDown_ = wentUp_ = adTransition_ = false;
    down_.reset();
    up_.reset();
    keysDown_.clear();
    keysUp_.clear();
    const bool heldBefore = held_;
    bool pointerChanged = false;
    std::set<KeyCode> keysChanged;
    while (!queue_.empty()) {
        // A refused event stays at the front and holds back all behind it, which keeps the order.
        // Down, Up, Move queued together: this frame applies Down, the next one Up and Move.
        if (!Apply(queue_.front(), pointerChanged, keysChanged)) break;
        queue_.pop_front();
    }
    // Held through this frame (not just pressed): the pressed object follows the pointer.
    if (held_ && heldBefore && !pressOnAd_) router_.Drag(position_);
}

bool InputSystem::Apply(const InputEvent& e, bool& pointerChanged, std::set<KeyCode>& keysChanged) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::PointerMove:
            position_ = {e.x, e.y};
            Input::mousePosition = {e.x, e.y, 0};
            return true;
        case K::PointerDown:
        case K::PointerUp: {
            const bool down = e.kind == K::PointerDown;
            if (down == held_) return true;  // a repeat changes nothing
            // Refused before any state changes, because the same event is applied again from
            // scratch next frame.
            if (pointerChanged) return false;
            pointerChanged = true;
            position_ = {e.x, e.y};
            Input::mousePosition = {e.x, e.y, 0};
            if (down) PointerDown(position_);
            else PointerUp(position_);
            return true;
        }
        case K::KeyDown:
        case K::KeyUp: {
            const bool down = e.kind == K::KeyDown;
            if (down == KeyHeld(e.key)) return true;
            if (keysChanged.count(e.key)) return false;
            keysChanged.insert(e.key);
            // The back key closes a full-screen ad (once it may be closed) or the layer over the
            // scene, and never reaches the game then.
            const bool taken = e.key == KeyCode::Escape && BackTaken();
            if (down) {
                keysHeld_.insert(e.key);
                if (!taken) keysDown_.insert(e.key);
            } else {
                // A taken press is only kept from the game; the ad or layer acts on the release.
                keysHeld_.erase(e.key);
                if (taken) GiveBack();
                else keysUp_.insert(e.key);
            }
            return true;
        }
    }
    return true;
}

void InputSystem::TakeBack(const Ref<GameObject>& owner, std::function<void()> onBack) {
    backTakers_.push_back({owner, std::move(onBack)});
}

bool InputSystem::BackTaken() {
    if (AdOverlay::Read(engine_, 1, 1).fullScreen) return true;
    // Only dead takers at the top are dropped; one below a live taker stays until it comes to the
    // top.
    while (!backTakers_.empty() && (!backTakers_.back().owner || backTakers_.back().owner->PendingDestroy()))
        backTakers_.pop_back();
    return !backTakers_.empty();
}

void InputSystem::GiveBack() {
    if (AdOverlay::Read(engine_, 1, 1).fullScreen) {
        AdOverlay::Close(engine_);
        return;
    }
    // Copied first: the taker may close its layer, or open another one.
    auto onBack = backTakers_.back().onBack;
    onBack();
}

bool InputSystem::AdOverlayTakes(Vector2 p) const {
    const PixelRect view = Viewport::Current().View();
    const AdOverlay::State ads = AdOverlay::Read(engine_, view.w, view.h);
    if (ads.fullScreen) return true;
    const Vector2 o = ToOverlay(p);
    for (auto& b : ads.banners)
        if (b.rect.Contains(o.x, o.y)) return true;
    return false;
}

void InputSystem::PointerDown(Vector2 p) {
    held_ = true;
    wentDown_ = true;
    // Decided once, at the press. A press on the scene that is released over a banner still goes
    // to the router.
    pressOnAd_ = AdOverlayTakes(p);
    adTransition_ = pressOnAd_;
    if (pressOnAd_) {
        const PixelRect view = Viewport::Current().View();
        const Vector2 o = ToOverlay(p);
        pressOnAdClose_ = AdOverlay::CloseButtonRect(view.w, view.h).Contains(o.x, o.y);
        return;
    }
    down_ = router_.Press(p);
}

void InputSystem::PointerUp(Vector2 p) {
    held_ = false;
    wentUp_ = true;
    if (!pressOnAd_) {
        up_ = router_.Release(p);
        return;
    }
    pressOnAd_ = false;
    // pressOnAd_ is already cleared here, so this flag alone hides the release from PointerWentUp.
    adTransition_ = true;
    const PixelRect view = Viewport::Current().View();
    const Vector2 o = ToOverlay(p);
    // Closes only when press and release are both on the button, so sliding off it cancels.
    if (pressOnAdClose_ && AdOverlay::CloseButtonRect(view.w, view.h).Contains(o.x, o.y)) AdOverlay::Close(engine_);
    pressOnAdClose_ = false;
}

// The engine's input system, made on first use.
InputSystem& Engine::Input() {
    if (!input_) {
        input_ = std::make_shared<InputSystem>(*this);
        // The hooks hold a plain pointer; input_ keeps the system alive for them.
        AddPhaseHook(FramePhase::Input, [in = input_.get()] { in->RunFrame(); });
        // Queued events are delivered in the next frame (at most one press or release a frame).
        AddWakeUpQuery([in = input_.get()] { return in->Pending() ? 0.0 : std::numeric_limits<double>::infinity(); });
    }
    return *input_;
}

}  // namespace kg
