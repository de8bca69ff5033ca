#include "platform/PlatformTypes.h"

namespace kg {

void RegisterPlatformTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterInputTypes();
}

}  // namespace kg
