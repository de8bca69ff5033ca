#pragma once
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace kg {

class MapLevelButton;

// The garden map screen: makes sure the progress store and the level manager exist, shows
// every map level's state, throws a garden party the first time it opens with all levels
// finished, and leads home (also with the back key).
class GardenMap : public Component {
public:
    Ref<AudioSource> click;  // the scene's tap sound (see TapFeedback)
    std::vector<Ref<MapLevelButton>> levels;  // the map's level buttons (all of the file's unless it names them)
    static constexpr const char* kHomeScene = "MainMenu";
    static constexpr const char* kPartyKey = "GardenParty";  // 1 once the garden party was given
    static constexpr int kLevels = 4;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Its Update only answers the back key.
    bool UpdateIsIdle() const override { return true; }
    void Home();
    // Every map level is finished.
    static bool AllFinished();
    // The garden party: its child "Party" shows, its bursts play and its pictures rise into place.
    void Party();
};

}  // namespace kg
