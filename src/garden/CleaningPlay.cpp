/*
 * Runs a cleaning level by matching names: the chosen tool's name must equal the tag of the tapped
 * thing. SelectTool stores that name, and CleanUp compares it, retags what was cleaned and counts
 * what is left. When nothing is left, Finish runs after a short delay and hands the result to the
 * garden manager.
 */
#include "garden/CleaningPlay.h"

#include "garden/GardenManager.h"
#include "effects/TapFeedback.h"
#include "garden/TutorialHandMotion.h"
#include "garden/TutorialScript.h"
#include "platform/render/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "progress/ProgressStore.h"

namespace kg {

void CleaningPlay::SelectTool(int tool) {
    if (!tools || tool < 1 || tool > static_cast<int>(tools->Children().size())) return;
    const std::string kind = tools->Children()[tool - 1]->name();
    selectedTool = kind;
    if (!TapFeedback::Speak(*tools->Children()[tool - 1])) TapFeedback::Sound(click);
    // The loop variable hides the number parameter, so from here the choice is known by its name
    // alone.
    for (auto& tool : tools->Children()) {
        const bool chosen = tool->name() == kind;
        // The chosen tool stands lifted above the bar, in its glow, until another is picked.
        if (!homes_.count(tool.get())) homes_[tool.get()] = tool->transform().LocalPosition();
        // The place was recorded before the first lift, so picking again never adds up: a tool at
        // y 1 stands at 1.6 however often it is chosen.
        const Vector3 home = homes_[tool.get()];
        tool->transform().SetLocalPosition({home.x, home.y + (chosen ? kLift : 0), home.z});
        tool->transform().SetLocalScale(chosen ? Vector3{1.2f, 1.2f, 1} : Vector3{1, 1, 1});
        if (auto glow = tool->FindChild("Glow")) glow->SetActive(chosen);
        if (chosen) TapFeedback::Pop(*tool);
    }
    // The tutorial's second step: from the tool to a mess it cleans.
    if (!ProgressStore::CGTutorialPassed) PointHandAtMessFor(kind);
}

void CleaningPlay::PointHandAtMessFor(const std::string& kind) {
    if (!tutorialHand || !mess) return;
    auto motion = tutorialHand->GetComponent<TutorialHandMotion>();
    auto anim = tutorialHand->GetComponent<Animator>();
    if (!motion || !anim) return;
    for (auto& thing : mess->Children()) {
        if (!thing->activeSelf() || thing->tag != kind) continue;
        // Triggers and targets are parallel lists, so the shorter one bounds the loop. The target
        // is set before the trigger fires, so the hand already has its goal.
        for (std::size_t i = 0; i < motion->triggers.size() && i < motion->targets.size(); ++i)
            if (motion->triggers[i] == "thing") motion->targets[i] = thing;
        anim->SetTrigger("thing");
        return;
    }
}

void CleaningPlay::CleanUp(int number) {
    if (!mess || number < 1 || number > static_cast<int>(mess->Children().size()) || finishing_) return;
    auto& thing = mess->Children()[number - 1];
    if (!thing->activeSelf() || thing->tag == "Cleaned") return;
    if (thing->tag != selectedTool) {
        TapFeedback::Sound(boing);
        TapFeedback::Wobble(*thing);
        return;
    }
    TapFeedback::Sound(pop);
    TapFeedback::Vanish(*thing);
    // The new tag takes the thing out of the count at once, even if it is still active, and makes
    // further taps on it do nothing.
    thing->tag = "Cleaned";
    if (tutorialHand)  // the child has done it once: the hand goes
        if (auto script = tutorialHand->GetComponent<TutorialScript>()) script->StopAnimation();
    if (ThingsLeft() == 0) {
        // Blocks taps during the delay, so Finish is scheduled only once.
        finishing_ = true;
        Invoke("Finish", 0.6);
    }
}

// Adds one for each active thing not yet cleaned; hidden things do not count, and without a mess
// the result is 0.
int CleaningPlay::ThingsLeft() const {
    int left = 0;
    if (mess)
        for (auto& thing : mess->Children()) left += thing->activeSelf() && thing->tag != "Cleaned";
    return left;
}

void CleaningPlay::Finish() {
    // The hint has done its work: the end card stands alone.
    if (hintCloud) hintCloud->SetActive(false);
    ProgressStore::CGTutorialPass();
    GardenManager::Instance()->FinishLevel(true);
}

}  // namespace kg
