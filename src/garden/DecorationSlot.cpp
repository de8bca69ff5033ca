#include "garden/DecorationSlot.h"

#include "garden/GardenManager.h"
#include "effects/TapFeedback.h"
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace kg {

namespace {

bool HasSlot(GardenManager& manager, int slot) {
    return slot >= 0 && slot < static_cast<int>(manager.CurrentGDLevel().indexesOfSprites.size());
}

}  // namespace

void DecorationSlot::Show() {
    if (!picture || sprites.empty()) return;
    auto manager = GardenManager::Instance();
    if (!HasSlot(*manager, slotIndex)) return;
    const int index = manager->GetDecorationData(slotIndex);
    const int count = static_cast<int>(sprites.size());
    if (index >= 0 && index < count) TapFeedback::SetPicture(*picture, sprites[index]);
    else Log::Write("Decoration slot " + std::to_string(slotIndex) + ": picture " + std::to_string(index) +
                    " is not one of its " + std::to_string(count) + "; its arrow starts again from the first");
}

void DecorationSlot::Change() {
    if (sprites.empty()) return;
    auto manager = GardenManager::Instance();
    if (!HasSlot(*manager, slotIndex)) return;  // not a slot of this level
    // A choice outside the slot's pictures (a damaged store, a table value) counts as none yet:
    // the arrow goes to the first picture, and no sum can leave the int range.
    const int current = manager->GetDecorationData(slotIndex);
    const int count = static_cast<int>(sprites.size());
    const int next = current >= 0 && current < count - 1 ? current + 1 : 0;
    manager->SetDecorationData(slotIndex, next);
    manager->FlagDecorated();
    manager->SaveDecorationToPrefs();
    Show();
    TapFeedback::Sound(pop);
    if (picture) TapFeedback::Pop(*picture);
}

}  // namespace kg
