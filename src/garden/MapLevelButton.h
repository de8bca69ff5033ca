#pragma once
#include <string>

#include "garden/LevelType.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace kg {

// One level on the garden map. It shows at a glance whether the level is locked (a lock, in
// grey), open (pulsing) or finished (a star); a tap on an open level enters it through the
// transition scene, a tap on a locked one only wobbles.
class MapLevelButton : public Component {
public:
    Ref<AudioSource> boing, click;  // the scene's tap sounds (see TapFeedback)
    static constexpr const char* kTransitionScene = "GardenTransition";

    int mapLevelNumber = 1;
    std::string sceneToLoad;
    LevelType levelType = LevelType::CleaningGarden;
    int levelNumber = 1;
    bool checkInterstitial = false;  // an ad placement fits before this level

    enum class State { Locked, Open, Finished };
    State Current() const;
    // Shows the state: the "Lock" and "Done" children, the grey of a locked level, the pulse.
    void Refresh();
    void Tap();
};

}  // namespace kg
