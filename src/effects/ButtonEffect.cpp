/*
 * Describes a swing of 10 degrees, about 0.22 s each way.
 */
#include "effects/ButtonEffect.h"

namespace kg {

DecorationEffect::Motion ButtonEffect::Describe() const {
    return Turn(TweenArgs().Z(-5).Loop(LoopType::pingPong).Speed(45).Ease(EaseType::linear), 5);
}

}  // namespace kg
