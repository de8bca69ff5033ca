#include "platform/PlatformTypes.h"

namespace kg {

void RegisterAudioTypes() {}

}  // namespace kg
