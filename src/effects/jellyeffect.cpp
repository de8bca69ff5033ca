#include "effects/jellyeffect.h"

namespace kg {
namespace {

TweenArgs Wobble(float x, float y, float seconds) {
    return TweenArgs().X(x).Y(y).Time(seconds).Ease(EaseType::easeOutElastic).Loop(LoopType::pingPong);
}

}  // namespace

DecorationEffect::Motion jellyeffect::Describe() const {
    return Scale(Wobble(0.9f, 1.0f, 0.3f).OnComplete("scaleeffect", gameObject()));
}

// Replaces the first wobble (a new scale stops the looping one), so it runs once, not per pass.
void jellyeffect::scaleeffect() { Play(Scale(Wobble(1.0f, 0.9f, 0.8f))); }

}  // namespace kg
