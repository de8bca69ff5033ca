/*
 * Passes pause and continue on to the garden manager's countdown, doing nothing while no manager
 * exists.
 */
#include "garden/PauseControls.h"

#include "garden/GardenManager.h"

namespace kg {

void PauseControls::StopTimer() {
    if (auto manager = GardenManager::instance.get()) manager->StopTimerRoutine();
}

void PauseControls::Continue() {
    if (auto manager = GardenManager::instance.get()) manager->StartTimer();
}

}  // namespace kg
