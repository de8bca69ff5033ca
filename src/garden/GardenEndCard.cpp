#include "garden/GardenEndCard.h"

#include <algorithm>

#include "effects/TapFeedback.h"
#include "celebration/SceneFinish.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace kg {
namespace {

// The distance between two slots' centres in the row, in world units.
constexpr float kSlotStep = 2.3f;

}  // namespace

void GardenEndCard::OnEnable() {
    if (!celebrated_) {  // a card opened again (after a pause) does not celebrate twice
        celebrated_ = true;
        SceneFinish::endscene(*this);
    }
    SceneFinish::RaiseOverCanvas(*this);
}

void GardenEndCard::OnDisable() { SceneFinish::RaiseOverCanvas(*this, false); }

void GardenEndCard::ShowMade(const std::vector<MadeThing>& made) {
    auto row = Owner()->FindChild("Card/Made");
    if (!row) return;
    const auto& slots = row->Children();
    const int shown = static_cast<int>(std::min(made.size(), slots.size()));
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        auto& slot = *slots[i];
        slot.SetActive(i < shown);
        if (i >= shown) continue;
        TapFeedback::SetPicture(slot, made[i].picture);
        // Slots stand kSlotStep apart; a shorter row is moved so it stays centred.
        slot.transform().SetLocalPosition({(i - (shown - 1) / 2.0f) * kSlotStep, 0, 0});
        if (auto top = slot.FindChild("Top")) {
            top->SetActive(static_cast<bool>(made[i].top));
            if (made[i].top) TapFeedback::SetPicture(*top, made[i].top);
        }
    }
}

int GardenEndCard::MadeShown() const {
    auto row = Owner()->FindChild("Card/Made");
    int shown = 0;
    if (row)
        for (auto& slot : row->Children()) shown += slot->activeSelf();
    return shown;
}

}  // namespace kg
