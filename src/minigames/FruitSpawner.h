#pragma once
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace kg {

// Throws fruit and bombs up from below the screen at random places, each at its own pace.
class FruitSpawner : public Component {
public:
    std::vector<TemplateRef> fruit;
    TemplateRef bombTemplate;
    float fruitSpeed = 600;
    float velOffset = 80;
    float fruitSpawnDelay = 1;
    float bombSpawnDelay = 6;
    float fruitTimer = 0;
    float bombTimer = 0;

    void Awake() override;
    void Update() override;
    // Idle only while game time stands still and no throw is due (the tutorial card).
    bool UpdateIsIdle() const override;

    // Switches off the spawner on the scene object "FruitSpawner" (the game is over).
    static void SwitchOff();

private:
    // Moves the spawner to a random place below the screen, creates the template there and
    // throws it up with `speed` plus a random spread of `spread`.
    void Throw(const TemplateRef& what, float spread);
};

}  // namespace kg
