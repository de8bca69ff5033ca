/*
 * Describes an endless linear turn about z for the tween engine.
 */
#include "effects/LoopRotate.h"

namespace kg {

DecorationEffect::Motion LoopRotate::Describe() const {
    // -1080 is three whole turns, so each restart of the loop begins at the angle where the last
    // pass ended.
    return Turn(TweenArgs().Z(-1080).Loop(LoopType::loop).Speed(45).Ease(EaseType::linear));
}

}  // namespace kg
