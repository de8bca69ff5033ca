#pragma once
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace kg {

class AudioSource;

// The drop sound of the drop targets: one of the sounds the scene hands in, drawn at random
// (the scenes hold five, "particle 1" .. "particle 5"; an empty slot plays nothing).
class DropSound {
public:
    // The names a target's list of drop sounds takes when its scene file leaves the list out.
    static std::vector<std::string> DefaultNames();
    static void PlayRandom(const std::vector<Ref<AudioSource>>& sounds);
};

}  // namespace kg
