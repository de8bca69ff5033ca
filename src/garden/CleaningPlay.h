#pragma once
#include <map>
#include <string>

#include "platform/core/Math.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace kg {

// A cleaning level's play: the child picks a tool, then taps the things it clears (the tool's
// kind is its name, and the thing's tag: "Leaves", "Trash", ...). The chosen tool stands lifted
// in its glow ("Glow" child); a wrong tool wobbles the thing; when the garden is clean the
// level is finished. While the tutorial runs, its hand goes from the tool to a mess it cleans.
class CleaningPlay : public Component {
public:
    Ref<AudioSource> click, boing, pop;  // the scene's tap sounds (see TapFeedback)
    Ref<GameObject> tools;  // the tool buttons, each named after the kind it clears
    Ref<GameObject> mess;   // the things to clear
    Ref<GameObject> tutorialHand;  // the tutorial's hand (with its TutorialScript and motion)
    Ref<GameObject> hintCloud;     // the hint beside the tools bar, gone when the garden is clean
    std::string selectedTool;

    // Tool and thing numbers count from 1 in the order of the children (the buttons' numbers).
    void SelectTool(int tool);
    void CleanUp(int thing);
    int ThingsLeft() const;
    void Finish();

private:
    static constexpr float kLift = 0.6f;   // how far the chosen tool stands above the bar
    void PointHandAtMessFor(const std::string& kind);
    bool finishing_ = false;
    std::map<const GameObject*, Vector3> homes_;  // each tool's place on the bar
};

}  // namespace kg
