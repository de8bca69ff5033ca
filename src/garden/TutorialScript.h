#pragma once
#include <string>
#include <vector>

#include "garden/LevelType.h"
#include "platform/core/Component.h"
#include "platform/render/Animator.h"

namespace kg {

// The tutorial hand of a garden view: an animated pointer driven by named animator triggers,
// advanced one step per level load while its level type's tutorial has not been passed.
class TutorialScript : public Component {
public:
    std::vector<std::string> animationTriggersCleaningGarden;
    std::vector<std::string> animationTriggersGardeningFlowers;
    Ref<GameObject> made;  // the flower shop's bouquet being made (its parts "Canvas", "Flowers", "Ribbon")

    void Awake() override;
    // The next step of that level type's tutorial (one index serves both lists).
    void PlayAnimation(LevelType levelType);
    void PlayAnimation(const std::string& trigger);
    void StopAnimation();
    // Points at the parts of the flower-shop creation that are still missing.
    void FSCheckMissing();
    int CurrentTriggerIndex() const { return currentTriggerIndex; }

private:
    int currentTriggerIndex = 0;
    Ref<Animator> anim;
};

}  // namespace kg
