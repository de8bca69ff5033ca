/*
 * Registers the engine's types and then those of each game folder, through one guarded function.
 */
#include "game/Game.h"

#include "ads/RegisterAds.h"
#include "celebration/RegisterCelebration.h"
#include "drag/RegisterDrag.h"
#include "effects/RegisterEffects.h"
#include "fruit/RegisterFruit.h"
#include "fruitslice/RegisterFruitSlice.h"
#include "garden/RegisterGarden.h"
#include "letters/RegisterLetters.h"
#include "minigames/RegisterMinigames.h"
#include "navigation/RegisterNavigation.h"
#include "platform/PlatformTypes.h"
#include "progress/RegisterProgress.h"
#include "shop/RegisterShop.h"
#include "tower/RegisterTower.h"

namespace kg {

// The assembly: the engine's own types, then one registration function per game folder.
void RegisterGame() {
    // The flag is set before the registrations run, so a later call, or one made from inside a
    // registration, returns at once and nothing is registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    // A new game folder needs its include above and its call below.
    RegisterPlatformTypes();
    RegisterProgress();
    RegisterCelebration();
    RegisterNavigation();
    RegisterEffects();
    RegisterAds();
    RegisterGarden();
    RegisterDrag();
    RegisterMinigames();
    RegisterTower();
    RegisterLetters();
    RegisterShop();
    RegisterFruit();
    RegisterFruitSlice();
}

}  // namespace kg
