/*
 * Only describes a width pulse; DecorationEffect::Start plays it as a tween.
 */
#include "effects/ArrowEffect.h"

namespace kg {

DecorationEffect::Motion ArrowEffect::Describe() const {
    return Scale(TweenArgs().X(0.98f).Loop(LoopType::pingPong).Speed(0.1f).Ease(EaseType::linear));
}

}  // namespace kg
