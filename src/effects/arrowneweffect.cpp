/*
 * Describes a bob of -0.2 on both x and y.
 */
#include "effects/arrowneweffect.h"

namespace kg {

DecorationEffect::Motion arrowneweffect::Describe() const { return Bob({-0.2f, -0.2f}); }

}  // namespace kg
