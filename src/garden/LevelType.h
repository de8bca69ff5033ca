#pragma once
#include <cstdint>

namespace kg {

// The four kinds of garden level; the values are the ones stored in scene files.
enum class LevelType : std::int32_t {
    CleaningGarden = 0,
    GardenDecoration = 1,
    GardeningFlowers = 2,
    FlowerShop = 3,
};

// "CleaningGarden", "GardenDecoration", ... for log lines.
const char* LevelTypeName(LevelType type);

}  // namespace kg
