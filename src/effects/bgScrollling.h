#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// Scrolls the texture of its object's shared material sideways with game time, and starts the
// scene's "collision" and "partical1" particles above the background on its first frame.
// Disabling it puts the offset back (for every object sharing the material).
class bgScrollling : public Component {
public:
    float speed = 0;  // texture widths per second

    void Start() override;
    void Update() override;
    void OnDisable() override;
    Vector2 SavedOffset() const { return savedOffset; }

private:
    Vector2 savedOffset;
};

}  // namespace kg
