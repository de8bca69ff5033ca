#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/MotionSource.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenState.h"

namespace kg {

class Engine;
class GameObject;

// Runs the tweens of one engine: the engine owns it (Engine::Tweens) and advances every tween
// once per frame in FramePhase::Tweens, on game time.
class TweenEngine final : public MotionSource {
public:

    // Takes a new tween; it starts counting on the next frame.
    TweenHandle Add(std::shared_ptr<TweenState> tween);
    // One frame of `dt` game seconds (the frame number tells tweens made in this frame apart).
    void Advance(double dt, std::uint64_t frame);
    // Visits the live tweens of an object (and of its children when asked).
    void ForObject(const GameObject& go, bool includeChildren, const std::function<void(TweenState&)>& visit);
    // Live tweens, waiting or running.
    std::size_t Count() const;
    // Whether a tween that is not paused still runs.
    bool Running() const override;

private:
    void MergeIncoming(std::uint64_t frame);
    void Begin(TweenState& t, GameObject& go);
    void StopConflicts(const std::vector<std::size_t>& begun);
    void Step(TweenState& t);
    void Apply(TweenState& t, GameObject& go, float fraction);
    void Complete(TweenState& t, const std::shared_ptr<GameObject>& go);

    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::vector<std::shared_ptr<TweenState>> incoming_;
};

}  // namespace kg
