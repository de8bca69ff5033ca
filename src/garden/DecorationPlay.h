#pragma once
#include <vector>

#include "garden/GardenEndCard.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace kg {

class DecorationSlot;

// A decoration level's play: shows the level's choice in every slot, and finishes the level
// when the child says the garden is done.
class DecorationPlay : public Component {
public:
    Ref<AudioSource> click;  // the scene's tap sound (see TapFeedback)
    Ref<GardenEndCard> endCard;  // the level-complete card, shown with the garden as decorated
    std::vector<Ref<DecorationSlot>> slots;  // the garden's slots (all of the file's unless it names them)
    void Start() override;
    void ShowSlots();
    void Done();
    // The picture in each slot, in slot order, as the end card shows them.
    std::vector<MadeThing> ChoiceMade() const;

private:
    // The slots on show now (a hidden or switched-off one is left out).
    std::vector<Ref<DecorationSlot>> ShownSlots() const;
    bool done_ = false;
};

}  // namespace kg
