#include "platform/PlatformTypes.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Input.h"

namespace kg {

void RegisterInputTypes() { StaticReset::Add(&Input::ResetStatics); }

}  // namespace kg
