/*
 * Draws one slot's chosen picture and steps that choice through the slot's sprites; the choice
 * itself lives in GameManager's current level, which Show reads back after each change.
 */
#include "garden/DecorationSlot.h"

#include "garden/GameManager.h"
#include "garden/GardenFeedback.h"
#include "platform/core/GameObject.h"

namespace kg {

void DecorationSlot::Show() {
    if (!picture || sprites.empty()) return;
    const int index = GameManager::Instance()->GetDecorationData(slotIndex);
    if (index >= 0 && index < static_cast<int>(sprites.size())) GardenFeedback::SetPicture(*picture, sprites[index]);
}

void DecorationSlot::Change() {
    if (sprites.empty()) return;
    auto manager = GameManager::Instance();
    const int current = manager->GetDecorationData(slotIndex);
    if (current < 0) return;  // not a slot of this level
    // The remainder wraps the choice: with 4 sprites, 3 becomes (3 + 1) % 4 = 0.
    manager->SetDecorationData(slotIndex, (current + 1) % static_cast<int>(sprites.size()));
    manager->FlagDecorated();
    manager->SaveDecorationToPrefs();
    Show();
    GardenFeedback::Sound("Pop");
    if (picture) GardenFeedback::Pop(*picture);
}

}  // namespace kg
