#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace kg {

// A door on a menu to another screen: the garden map, say, or (behind the grown-up gate) the
// page for grown-ups. A tap clicks and pops the door at once.
class SceneDoor : public Component {
public:
    Ref<AudioSource> click;  // the scene's tap sound (see TapFeedback)
    std::string sceneName;
    bool grownUpsOnly = false;

    void Open();
};

}  // namespace kg
