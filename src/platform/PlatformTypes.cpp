/*
 * Runs the subsystem registrations once; the flag is set before them, so a repeated or nested call
 * returns at once.
 */
#include "platform/PlatformTypes.h"

namespace kg {

void RegisterPlatformTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterInputTypes();
    RegisterDeviceTypes();
    RegisterSlicerTypes();
}

}  // namespace kg
