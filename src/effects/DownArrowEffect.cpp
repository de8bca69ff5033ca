/*
 * Describes a bob of -0.2 on y with x left at 0.
 */
#include "effects/DownArrowEffect.h"

namespace kg {

DecorationEffect::Motion DownArrowEffect::Describe() const { return Bob({0, -0.2f}); }

}  // namespace kg
