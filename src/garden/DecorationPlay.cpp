/*
 * Shows the chosen picture in each usable slot at the start, and on Done saves the garden, fills
 * the end card and finishes the level. Showing and collecting both go through ShownSlots, so they
 * skip the same kinds of slot.
 */
#include "garden/DecorationPlay.h"

#include "garden/DecorationSlot.h"
#include "garden/GardenManager.h"
#include "garden/GardenEndCard.h"
#include "effects/TapFeedback.h"
#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace kg {

// Runs after the level view's Start, which has entered the level.
void DecorationPlay::Start() { ShowSlots(); }

std::vector<Ref<DecorationSlot>> DecorationPlay::ShownSlots() const {
    std::vector<Ref<DecorationSlot>> shown;
    for (const auto& slot : slots)
        if (slot && slot->enabled() && slot->Owner()->activeInHierarchy()) shown.push_back(slot);
    return shown;
}

void DecorationPlay::ShowSlots() {
    for (auto& slot : ShownSlots()) slot->Show();
}

std::vector<MadeThing> DecorationPlay::ChoiceMade() const {
    auto shown = ShownSlots();
    // The list may be in any order, so the card's order comes from the slot index.
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->slotIndex < b->slotIndex; });
    std::vector<MadeThing> made;
    // A slot without a picture object or renderer adds nothing, so the result can be shorter than
    // the row of slots.
    for (auto& slot : shown)
        if (slot->picture)
            if (auto picture = slot->picture->GetComponent<SpriteRenderer>()) made.push_back({picture->GetSprite(), {}});
    return made;
}

void DecorationPlay::Done() {
    if (done_) return;
    done_ = true;
    TapFeedback::Sound(click);
    auto manager = GardenManager::Instance();
    manager->FlagDecorated();
    manager->SaveDecorationToPrefs();
    // The card is filled before the level finishes, so it has its pictures when it opens.
    if (endCard) endCard->ShowMade(ChoiceMade());
    manager->FinishLevel(true);
}

}  // namespace kg
