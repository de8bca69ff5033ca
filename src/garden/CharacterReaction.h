#pragma once
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// Shows what a garden character's animator state says: arriving with a smile, leaving happy,
// or leaving angry (the time ran out). Reads the animator on its own object each frame.
class CharacterReaction : public Component {
public:
    Sprite waitingSprite;
    Sprite happySprite;
    Sprite madSprite;
    float leaveDistance = 6;

    void Start() override;
    void Update() override;
    // Idle while the animator shows the state it last reacted to.
    bool UpdateIsIdle() const override;

private:
    void React(const std::string& state);
    std::string shown_;
    Vector3 home_{};
};

}  // namespace kg
