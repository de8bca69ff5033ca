/*
 * Counts a round down in game time, shows the whole seconds left and ends the round when they
 * reach zero. The stop flag is static, so it is shared by every stopwatch; Start clears it and the
 * end of the countdown sets it.
 */
#include "fruitslice/SliceStopwatch.h"

#include "platform/core/Log.h"

#include <string>

#include "fruitslice/FruitSpawner.h"
#include "fruitslice/FruitSliceGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Text.h"

namespace kg {

void SliceStopwatch::Start() { stopTimer = false; }

bool SliceStopwatch::UpdateIsIdle() const { return *stopTimer || Time::timeScale() <= 0; }

void SliceStopwatch::Update() {
    if (*stopTimer) return;
    // The configured starting value is itself used up, so from here on it holds the seconds left.
    startingTime -= static_cast<float>(Time::deltaTime());
    // Truncation toward zero: the game ends as soon as less than one second is left, showing 0.
    const int whole = static_cast<int>(startingTime);
    if (timerText) timerText->SetText(std::to_string(whole));
    if (whole <= 0) {
        TimeUp();
        stopTimer = true;
    }
}

void SliceStopwatch::TimeUp() {
    if (!game) return;
    Log::Write("Fruit slicing: time up");
    if (spawner) spawner->SetEnabled(false);
    game->SetEnabled(false);
    game->UnlockLevelIfEnoughPoints();
}

}  // namespace kg
