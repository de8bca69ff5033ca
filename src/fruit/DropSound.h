#pragma once

namespace kg {

// The drop sound of the drop targets: one of the five objects "particle 1" .. "particle 5",
// drawn at random, plays its audio.
class DropSound {
public:
    static void PlayRandom();
};

}  // namespace kg
