#include "effects/JellyEffect.h"

namespace kg {
namespace {

TweenArgs Wobble(float x, float y, float seconds) {
    return TweenArgs().X(x).Y(y).Time(seconds).Ease(EaseType::easeOutElastic).Loop(LoopType::pingPong);
}

}  // namespace

DecorationEffect::Motion JellyEffect::Describe() const {
    return Scale(Wobble(0.9f, 1.0f, 0.3f).OnComplete("scaleeffect", gameObject()));
}

// Replaces the first wobble (a new scale stops the looping one), so it runs once, not per pass.
void JellyEffect::scaleeffect() { Play(Scale(Wobble(1.0f, 0.9f, 0.8f))); }

}  // namespace kg
