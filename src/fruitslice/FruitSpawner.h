#pragma once
#include <optional>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace kg {

// Throws fruit and bombs up from below the screen at random places, each at its own pace.
// Two settings keep the bombs fair for small children (both off by default): a bomb waits while
// another is still in play, and a bomb is thrown at least `bombClearance` sideways from every
// fruit in play (and fruit as far from the bomb in play), so none rises right under or over another.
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
    bool oneBombAtATime = false;
    float bombClearance = 0;

    void Awake() override;
    void Update() override;
    // Idle only while game time stands still and no throw is due (the tutorial card).
    bool UpdateIsIdle() const override;

private:
    // Moves the spawner to `x` below the screen, creates the template there and throws it up
    // with `fruitSpeed` plus a random spread of `spread`.
    Ref<GameObject> Throw(const TemplateRef& what, float x, float spread);
    // A random throw place for a fruit, at least `bombClearance` sideways from the bomb in play
    // (the last of a few draws when none is).
    float FruitPlace() const;
    // A random throw place for a bomb, at least `bombClearance` sideways from every fruit in
    // play; none when a few draws find no such place.
    std::optional<float> BombPlace() const;

    Ref<GameObject> lastBomb_;
    std::vector<Ref<GameObject>> inPlay_;  // the fruit it threw, while they may still be in play
};

}  // namespace kg
