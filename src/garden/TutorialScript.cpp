/*
 * Sets named triggers on this object's Animator to drive the tutorial hand. Awake fetches the
 * Animator, so triggers requested before it are silently dropped. A level type selects a list and
 * currentTriggerIndex the step in it, while the string overload sets a trigger directly and leaves
 * the index alone.
 */
#include "garden/TutorialScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace kg {

void TutorialScript::Awake() {
    currentTriggerIndex = 0;
    anim = GetComponent<Animator>();
}

void TutorialScript::PlayAnimation(LevelType levelType) {
    Log::Write("PLAY TUT ANIMATION");
    const std::vector<std::string>* triggers = nullptr;
    if (levelType == LevelType::CleaningGarden) triggers = &animationTriggersCleaningGarden;
    else if (levelType == LevelType::GardeningFlowers) triggers = &animationTriggersGardeningFlowers;
    // Level types without a list, and a list already played through, leave the hand as it is.
    if (!triggers || currentTriggerIndex >= static_cast<int>(triggers->size())) return;
    PlayAnimation((*triggers)[currentTriggerIndex++]);
}

void TutorialScript::PlayAnimation(const std::string& trigger) {
    if (anim) anim->SetTrigger(trigger);
}

void TutorialScript::StopAnimation() { PlayAnimation(std::string("none")); }

void TutorialScript::FSCheckMissing() {
    // The hand is this object; only a flower shop hands in the bouquet being made.
    if (!anim || !made) return;
    const struct {
        const char* path;
        const char* trigger;
    } parts[] = {{"Canvas", "canvas"}, {"Flowers", "flowers"}, {"Ribbon", "ribbon"}};
    for (auto& part : parts) {
        auto go = made->FindChild(part.path);
        // The loop does not stop at the first missing part: with flowers and ribbon missing, both
        // triggers are set.
        if (!go || !go->activeSelf()) anim->SetTrigger(part.trigger);
    }
}

}  // namespace kg
