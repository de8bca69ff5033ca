/*
 * Describes nothing but the offset, 0.2 left and down, and leaves the playing to the base class.
 */
#include "effects/DownLeftArrowEffect.h"

namespace kg {

DecorationEffect::Motion DownLeftArrowEffect::Describe() const { return Bob({-0.2f, -0.2f}); }

}  // namespace kg
