#pragma once
#include "platform/core/Component.h"

namespace kg {

// Makes a toolkit sprite twinkle: invisible for a random 0-1 s, opaque white for a random 0-1 s,
// and again, for as long as the object lives.
class BlinkEffect : public Component {
public:
    void Start() override;
    Routine Blink();
    // The random wait of the current blink phase, in seconds.
    float WaitTime() const { return time; }

private:
    float time = 0;
};

}  // namespace kg
