#pragma once
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg::test {

// Stand-in for a scene controller of the unlock protocol (the selection screen's, say):
// the overlay its open pop-up will unlock, the pop-up, and the operations to open and close it.
class UnlockFixtureController : public Component {
public:
    static inline RunStatic<Ref<GameObject>> _refAdsPopObj;
    Ref<GameObject> WatchAdsPop;
    Ref<GameObject> AdsObj;

    void WatchAdsPopOpen();
    void WatchAdsPopClose();

    // Registers the type and puts it in as the controller of scene `sceneName`.
    static void Install(const std::string& sceneName);
};

}  // namespace kg::test
