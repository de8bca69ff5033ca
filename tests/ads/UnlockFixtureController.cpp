/*
 * Plays the scene controller in the unlock tests: opening the pop-up records which overlay it is
 * for, and the unlock code reaches that record through the pointer given to UnlockScenes.
 */
#include "UnlockFixtureController.h"

#include "ads/UnlockScenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

namespace kg::test {


void UnlockFixtureController::WatchAdsPopOpen() {
    // Recorded on opening, so that a later payout knows which overlay to unlock.
    _refAdsPopObj = AdsObj;
    WatchAdsPop->SetActive(true);
}

void UnlockFixtureController::WatchAdsPopClose() { WatchAdsPop->SetActive(false); }

void UnlockFixtureController::Install(const std::string& sceneName) {
    // Each test calls this; the classes are registered with the first.
    static const bool registered = [] {
        // Runs once for the whole process, because the initialiser of a function's static variable
        // is executed a single time.
        Reflect<UnlockFixtureController>("UnlockFixtureController")
            .Field("WatchAdsPop", &UnlockFixtureController::WatchAdsPop)
            .Field("AdsObj", &UnlockFixtureController::AdsObj)
            .Method("WatchAdsPopOpen", &UnlockFixtureController::WatchAdsPopOpen)
            .Method("WatchAdsPopClose", &UnlockFixtureController::WatchAdsPopClose);
        return true;
    }();
    (void)registered;
    // The record is static, so an overlay from an earlier test is cleared here. The next line
    // hands over the record's address, not its value, so overlays recorded later are seen as well.
    _refAdsPopObj.get().Reset();
    UnlockScenes::Add<UnlockFixtureController>(sceneName, &_refAdsPopObj);
}

}  // namespace kg::test
