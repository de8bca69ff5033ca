#pragma once
#include "celebration/SceneFinish.h"
#include "platform/core/Component.h"

namespace kg {

// Below the basket: removes the fruit that was missed, at once and without coins.
class MissedFruitCatcher : public Component, public CelebratesFinish {
public:
    void OnTriggerEnter(Collider* other) override;
};

}  // namespace kg
