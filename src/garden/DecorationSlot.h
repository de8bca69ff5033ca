#pragma once
#include <vector>

#include "platform/core/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace kg {

// One decoration slot of the garden: its picture, and the change button that steps through the
// slot's pictures. Each change is kept for the level at once.
class DecorationSlot : public Component {
public:
    Ref<AudioSource> pop;  // the scene's tap sound (see TapFeedback)
    int slotIndex = 0;
    std::vector<Sprite> sprites;
    Ref<GameObject> picture;

    // Shows the picture the level's choice names.
    void Show();
    void Change();
};

}  // namespace kg
