/*
 * Describes a linear turn to 5 that starts from a -5 jump, so a needle resting at 0 swings evenly
 * to both sides.
 */
#include "effects/NeedleWobble.h"

namespace kg {

DecorationEffect::Motion NeedleWobble::Describe() const {
    return Turn(TweenArgs().Z(5).Loop(LoopType::pingPong).Time(0.7f).Ease(EaseType::linear), -5);
}

}  // namespace kg
