#pragma once
#include <cstdint>
#include <span>

#include "platform/core/EnumNames.h"

namespace kg {

// The four kinds of garden level; the values are the ones stored in scene files.
enum class LevelType : std::int32_t {
    CleaningGarden = 0,
    GardenDecoration = 1,
    GardeningFlowers = 2,
    FlowerShop = 3,
};
inline constexpr EnumName<LevelType> kLevelTypeNames[] = {{"CleaningGarden", LevelType::CleaningGarden},
                                                          {"GardenDecoration", LevelType::GardenDecoration},
                                                          {"GardeningFlowers", LevelType::GardeningFlowers},
                                                          {"FlowerShop", LevelType::FlowerShop}};
constexpr std::span<const EnumName<LevelType>> EnumNames(LevelType) { return kLevelTypeNames; }
constexpr bool EnumReadsNumbers(LevelType) { return true; }

// "CleaningGarden", "GardenDecoration", ... for log lines.
const char* LevelTypeName(LevelType type);

}  // namespace kg
