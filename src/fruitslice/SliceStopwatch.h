#pragma once
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

class FruitSliceGame;
class FruitSpawner;
class Text;

// The fruit slicing game's countdown: shows the remaining whole seconds and, once less than one
// second is left, stops the throwing and the slicing and shows the result.
class SliceStopwatch : public Component {
public:
    static inline RunStatic<bool> stopTimer{false};

    Ref<Text> timerText;
    float startingTime = 60;
    Ref<FruitSliceGame> game;   // the slicing game it ends; without one, time up only stops the clock
    Ref<FruitSpawner> spawner;  // stops throwing at time up

    void Start() override;
    void Update() override;
    // Idle once stopped, or while game time stands still.
    bool UpdateIsIdle() const override;

private:
    void TimeUp();
};

}  // namespace kg
