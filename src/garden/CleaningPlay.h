#pragma once
#include <string>

#include "platform/core/Component.h"

namespace kg {

// A cleaning level's play: the child picks a tool, then taps the things it clears (the tool's
// kind is its name, and the thing's tag: "Leaves", "Trash", ...). A wrong tool wobbles the thing; when the
// garden is clean the level is finished.
class CleaningPlay : public Component {
public:
    Ref<GameObject> tools;  // the tool buttons, each named after the kind it clears
    Ref<GameObject> mess;   // the things to clear
    std::string selectedTool;

    // Tool and thing numbers count from 1 in the order of the children (the buttons' numbers).
    void SelectTool(int tool);
    void CleanUp(int thing);
    int ThingsLeft() const;
    void Finish();

private:
    bool finishing_ = false;
};

}  // namespace kg
