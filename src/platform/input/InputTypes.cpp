/*
 * Defines the input types' registration function, which registers nothing.
 */
#include "platform/PlatformTypes.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Input.h"

namespace kg {

void RegisterInputTypes() {}

}  // namespace kg
