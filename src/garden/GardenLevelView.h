#pragma once
#include "garden/LevelType.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace kg {

// The frame of a garden level scene: makes sure the manager exists, enters the scene's own
// level when nothing else did (a scene opened straight away), starts the flower shop's
// countdown, and leads back to the map (also with the back key) or into the level again.
class GardenLevelView : public Component {
public:
    Ref<AudioSource> click;  // the scene's tap sound (see TapFeedback)
    static constexpr const char* kMapScene = "GardenMap";

    LevelType levelType = LevelType::CleaningGarden;
    int levelNumber = 1;
    int mapLevelNumber = 1;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Its Update only answers the back key.
    bool UpdateIsIdle() const override { return true; }

    void BackToMap();
    // Plays the level again from its start: its scene is loaded anew.
    void TryAgain();

private:
    int loadsAtAwake_ = 0;
};

}  // namespace kg
