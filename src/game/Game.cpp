/*
 * Registers the platform's types, then each game subsystem's; a static flag makes later calls
 * return at once.
 */
#include "game/Game.h"

#include "platform/PlatformTypes.h"

namespace kg {

void RegisterGame() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPlatformTypes();
    RegisterProgress();
    RegisterNavigation();
    RegisterEffects();
    RegisterAds();
    RegisterGarden();
    RegisterFrames();
    RegisterActivities();
    RegisterMinigames();
}

}  // namespace kg
