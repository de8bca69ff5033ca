/*
 * Turns a level type into fixed text; a value outside the four, such as 7 cast to the type, gives
 * "unknown".
 */
#include "garden/LevelType.h"

namespace kg {

const char* LevelTypeName(LevelType type) {
    switch (type) {
        case LevelType::CleaningGarden: return "CleaningGarden";
        case LevelType::GardenDecoration: return "GardenDecoration";
        case LevelType::GardeningFlowers: return "GardeningFlowers";
        case LevelType::FlowerShop: return "FlowerShop";
    }
    return "unknown";
}

}  // namespace kg
