#include "platform/PlatformTypes.h"

namespace kg {

void RegisterInputTypes() {}

}  // namespace kg
