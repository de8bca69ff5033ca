/*
 * Copies a gardening level by filling the four vectors of a new record, so that adding or removing
 * entries in one leaves the other as it is.
 */
#include "garden/GardeningFlowersLevel.h"

namespace kg {

GardeningFlowersLevel GardeningFlowersLevel::Clone() const {
    GardeningFlowersLevel copy;
    copy.timesToGrowFlowers.assign(timesToGrowFlowers.begin(), timesToGrowFlowers.end());
    copy.timesToGrowVegetables.assign(timesToGrowVegetables.begin(), timesToGrowVegetables.end());
    copy.flowersToGrow.assign(flowersToGrow.begin(), flowersToGrow.end());
    copy.vegetablesToGrow.assign(vegetablesToGrow.begin(), vegetablesToGrow.end());
    return copy;
}

}  // namespace kg
