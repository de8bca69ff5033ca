/*
 * Counts startingTime down frame by frame, shows the whole seconds left, and ends the fruit
 * slicing game once when they reach 0. The stop flag then keeps Update idle until a Start clears
 * it.
 */
#include "minigames/StopwatchScript.h"

#include "platform/core/Log.h"

#include <string>

#include "minigames/FruitSpawner.h"
#include "minigames/SpriteSlicer2DDemoManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Text.h"

namespace kg {

void StopwatchScript::Start() { stopTimer = false; }

bool StopwatchScript::UpdateIsIdle() const { return *stopTimer || Time::timeScale() <= 0; }

void StopwatchScript::Update() {
    if (*stopTimer) return;
    startingTime -= static_cast<float>(Time::deltaTime());
    // Truncation toward zero: the game ends as soon as less than one second is left, showing 0.
    const int whole = static_cast<int>(startingTime);
    if (timerText) timerText->SetText(std::to_string(whole));
    // Also catches a long frame that jumps below zero.
    if (whole <= 0) {
        TimeUp();
        // Raised after the one TimeUp call; later frames return at the top.
        stopTimer = true;
    }
}

void StopwatchScript::TimeUp() {
    // In other scenes the countdown still stops, but nothing is switched off.
    if (SceneManager::GetActiveScene().name() != "MiniGameFruitSlice") return;
    Log::Write("Fruit slicing: time up");
    FruitSpawner::SwitchOff();
    if (auto go = FindObject("FruitSliceController"))
        if (auto c = go->GetComponent<SpriteSlicer2DDemoManager>()) c->SetEnabled(false);
    if (SpriteSlicer2DDemoManager::instance) SpriteSlicer2DDemoManager::instance->UnlockLevelIfEnoughPoints();
}

}  // namespace kg
