/*
 * Passes stop and continue on to the manager's countdown, and does nothing while there is no
 * manager.
 */
#include "garden/TimerScript.h"

#include "garden/GameManager.h"

namespace kg {

void TimerScript::StopTimer() {
    if (auto manager = GameManager::instance.get()) manager->StopTimerRoutine();
}

void TimerScript::Continue() {
    if (auto manager = GameManager::instance.get()) manager->StartTimer();
}

}  // namespace kg
