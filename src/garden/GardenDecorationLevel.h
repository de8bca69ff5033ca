#pragma once
#include <vector>

namespace kg {

// One decoration level: the picture index chosen for each slot, and whether it was decorated.
struct GardenDecorationLevel {
    std::vector<int> indexesOfSprites;
    bool decorated = false;
};

}  // namespace kg
