#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace kg {

// Moves a tutorial hand to what its animator's latest trigger names: trigger i of `triggers`
// sends the hand to `targets[i]`, where it taps gently; "none" hides it.
class TutorialHandMotion : public Component {
public:
    std::vector<std::string> triggers;
    std::vector<Ref<GameObject>> targets;
    Ref<GameObject> hand;  // the picture that moves (a child, so hiding it keeps this running)

    void Start() override;
    void Update() override;
    // Idle while none of its triggers (nor "none") is set.
    bool UpdateIsIdle() const override;

private:
    void PointAt(GameObject& target);
};

}  // namespace kg
