/*
 * Describes an endless elastic scale on x and y, with no z given.
 */
#include "effects/ScaleBtnEffect.h"

namespace kg {

DecorationEffect::Motion ScaleBtnEffect::Describe() const {
    return Scale(TweenArgs().X(1.1f).Y(1.1f).Time(0.5f).Ease(EaseType::easeOutElastic).Loop(LoopType::pingPong));
}

}  // namespace kg
