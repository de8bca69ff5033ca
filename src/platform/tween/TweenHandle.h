#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Arg.h"
#include "platform/core/Object.h"
#include "platform/tween/EaseType.h"

namespace kg {

class GameObject;
struct TweenState;

// A weak handle to a running tween. Every call is safe after the tween has ended (it does nothing).
// The setters are meant right after creation: a tween starts counting on the next frame.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> s) : state_(std::move(s)) {}

    // Still running (or waiting for its delay, or paused).
    bool IsActive() const;
    // Stops the tween where it is; no completion is called.
    void Kill();
    bool IsPaused() const;
    void Pause();
    void Resume();

    TweenHandle& SetEase(EaseType e);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(LoopType l);
    // Operation called by name on `target` (the tweened object when empty) after each completed pass.
    TweenHandle& OnComplete(std::string method, Ref<GameObject> target = {}, Arg arg = {});
    // A C++ callback after each completed pass.
    TweenHandle& OnComplete(std::function<void()> fn);

    // Seconds of duration of one pass (known once the tween started; speed-based tweens compute it then).
    float Duration() const;

private:
    std::shared_ptr<TweenState> Lock() const { return state_.lock(); }
    std::weak_ptr<TweenState> state_;
};

}  // namespace kg
