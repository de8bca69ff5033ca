/*
 * Describes one linear turn from +5 degrees, lasting about 15000 / 20 = 750 seconds.
 */
#include "effects/Rotation.h"

namespace kg {

DecorationEffect::Motion Rotation::Describe() const {
    return Turn(TweenArgs().Z(-15000).Speed(20).Ease(EaseType::linear), 5);
}

}  // namespace kg
