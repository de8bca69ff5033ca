/*
 * Matches a chosen tool against the tapped thing by text: SelectTool stores the tool's name and
 * CleanUp compares it with the thing's tag. A cleared thing gets the tag "Cleaned", and when none
 * is left Finish ends the level after a short wait.
 */
#include "garden/CleaningPlay.h"

#include "garden/GameManager.h"
#include "garden/GardenFeedback.h"
#include "garden/TutorialScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "progress/GlobalVariables.h"

namespace kg {

void CleaningPlay::SelectTool(int tool) {
    if (!tools || tool < 1 || tool > static_cast<int>(tools->Children().size())) return;
    const std::string kind = tools->Children()[tool - 1]->name();
    selectedTool = kind;
    // The click is played only when Speak returns false.
    if (!GardenFeedback::Speak(*tools->Children()[tool - 1])) GardenFeedback::Sound("Click");
    for (auto& tool : tools->Children()) {
        const bool chosen = tool->name() == kind;
        tool->transform().SetLocalScale(chosen ? Vector3{1.2f, 1.2f, 1} : Vector3{1, 1, 1});
        if (chosen) GardenFeedback::Pop(*tool);
    }
    if (auto canvas = FindObject("Canvas"))
        if (auto hand = canvas->FindChild("CleaningGardenView/AnimationHolder/Body/Tutorial"))
            if (auto script = hand->GetComponent<TutorialScript>()) script->StopAnimation();
}

void CleaningPlay::CleanUp(int number) {
    if (!mess || number < 1 || number > static_cast<int>(mess->Children().size()) || finishing_) return;
    auto& thing = mess->Children()[number - 1];
    if (!thing->activeSelf() || thing->tag == "Cleaned") return;
    if (thing->tag != selectedTool) {
        GardenFeedback::Sound("Boing");
        GardenFeedback::Wobble(*thing);
        return;
    }
    GardenFeedback::Sound("Pop");
    GardenFeedback::Vanish(*thing);
    // Tagged before the count below, so a thing that is still vanishing is no longer counted as
    // left.
    thing->tag = "Cleaned";
    if (ThingsLeft() == 0) {
        // Blocks further taps during the wait, so Finish is scheduled only once.
        finishing_ = true;
        Invoke("Finish", 0.6);
    }
}

// Inactive things do not count, so a level can leave some of the children switched off.
int CleaningPlay::ThingsLeft() const {
    int left = 0;
    if (mess)
        for (auto& thing : mess->Children()) left += thing->activeSelf() && thing->tag != "Cleaned";
    return left;
}

void CleaningPlay::Finish() {
    GlobalVariables::CGTutorialPass();
    GameManager::Instance()->FinishLevel(true);
}

}  // namespace kg
