#include "platform/PlatformTypes.h"

namespace kg {

void RegisterPhysicsTypes() {}

}  // namespace kg
