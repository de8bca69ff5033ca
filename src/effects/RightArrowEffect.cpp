/*
 * Hands the shared bob a leftward offset of 0.2 with no vertical travel.
 */
#include "effects/RightArrowEffect.h"

namespace kg {

DecorationEffect::Motion RightArrowEffect::Describe() const { return Bob({-0.2f, 0}); }

}  // namespace kg
