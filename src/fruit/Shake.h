#pragma once
#include "celebration/SceneFinish.h"
#include "platform/core/Component.h"

namespace kg {

// A wobble and a double hop of its own object, `delaySeconds` seconds after its first frame (and again
// whenever Effect is called, as the hubs' pictures do when tapped).
class Shake : public Component, public CelebratesFinish {
public:
    float delaySeconds = 0;

    void Start() override;
    void Effect();
};

}  // namespace kg
