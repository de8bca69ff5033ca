/*
 * Gives five record types the two overloads that a field type has here: ReadValue fills a record
 * from JSON, and ValueTypeName tells its name. Both are chosen by the record's type at compile
 * time, so a new kind of record needs its own pair.
 */
#pragma once
// Scene-file readers for the garden's level records, so that the level tables are designer
// values like any other field: {"numberOfLeaves": 3, "instructions": ["..."]}.
#include <string>

#include "garden/CleaningGardenLevel.h"
#include "garden/FlowerShopLevel.h"
#include "garden/GardenDecorationLevel.h"
#include "garden/GardeningFlowersLevel.h"
#include "garden/MiniGameUnlockData.h"
#include "platform/core/FieldReaders.h"

namespace kg {

Status ReadValue(const nlohmann::json& j, CleaningGardenLevel& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, GardeningFlowersLevel& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, GardenDecorationLevel& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, FlowerShopLevel& out, LoadContext& ctx);
Status ReadValue(const nlohmann::json& j, MiniGameUnlockData& out, LoadContext& ctx);

// The pointer serves only to pick the overload. It is unnamed and never read, so no record has to
// exist to ask for the name.
inline std::string ValueTypeName(const CleaningGardenLevel*) { return "CleaningGardenLevel"; }
inline std::string ValueTypeName(const GardeningFlowersLevel*) { return "GardeningFlowersLevel"; }
inline std::string ValueTypeName(const GardenDecorationLevel*) { return "GardenDecorationLevel"; }
inline std::string ValueTypeName(const FlowerShopLevel*) { return "FlowerShopLevel"; }
inline std::string ValueTypeName(const MiniGameUnlockData*) { return "MiniGameUnlockData"; }

}  // namespace kg
