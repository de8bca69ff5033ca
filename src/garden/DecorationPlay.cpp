#include "garden/DecorationPlay.h"

#include "garden/DecorationSlot.h"
#include "garden/GameManager.h"
#include "garden/GardenFeedback.h"
#include "platform/core/Engine.h"

namespace kg {

// Runs after the level view's Start, which has entered the level.
void DecorationPlay::Start() { ShowSlots(); }

void DecorationPlay::ShowSlots() {
    for (auto& slot : Engine::Current().FindObjectsOfType<DecorationSlot>()) slot->Show();
}

void DecorationPlay::Done() {
    if (done_) return;
    done_ = true;
    GardenFeedback::Sound("Click");
    auto manager = GameManager::Instance();
    manager->FlagDecorated();
    manager->SaveDecorationToPrefs();
    manager->FinishLevel(true);
}

}  // namespace kg
