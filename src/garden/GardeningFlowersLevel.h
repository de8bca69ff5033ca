#pragma once
#include <vector>

#include "platform/core/Assets.h"

namespace kg {

// One gardening level: the grow time in seconds and the grown picture of each seed kind.
struct GardeningFlowersLevel {
    std::vector<int> timesToGrowFlowers;
    std::vector<int> timesToGrowVegetables;
    std::vector<Sprite> flowersToGrow;
    std::vector<Sprite> vegetablesToGrow;

    // A copy with arrays and lists of its own (the sprites themselves are shared pictures).
    GardeningFlowersLevel Clone() const;
};

}  // namespace kg
