/*
 * Describes a bob of -0.2 on x with y left at 0.
 */
#include "effects/rightarrow.h"

namespace kg {

DecorationEffect::Motion rightarrow::Describe() const { return Bob({-0.2f, 0}); }

}  // namespace kg
