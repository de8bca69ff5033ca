#include "garden/GardenRecordReaders.h"

#include <functional>
#include <map>

namespace kg {
namespace {

using FieldReader = std::function<std::string(const nlohmann::json&, LoadContext&)>;

// Reads a record object key by key; an unknown key is an error, as for component fields.
std::string ReadRecord(const nlohmann::json& j, const std::map<std::string, FieldReader>& fields) {
    if (!j.is_object()) return "expected a record object";
    for (auto& [key, value] : j.items()) {
        auto it = fields.find(key);
        if (it == fields.end()) return "unknown record field '" + key + "'";
        (void)value;
    }
    return "";
}

template <class T>
FieldReader Into(T& target) {
    return [&target](const nlohmann::json& j, LoadContext& ctx) { return ReadValue(j, target, ctx); };
}

std::string ReadFields(const nlohmann::json& j, LoadContext& ctx, const std::map<std::string, FieldReader>& fields) {
    if (auto err = ReadRecord(j, fields); !err.empty()) return err;
    for (auto& [key, value] : j.items()) {
        auto err = fields.at(key)(value, ctx);
        if (!err.empty()) return key + ": " + err;
    }
    return "";
}

}  // namespace

std::string ReadValue(const nlohmann::json& j, CleaningGardenLevel& out, LoadContext& ctx) {
    return ReadFields(j, ctx,
                      {{"numberOfTrash", Into(out.numberOfTrash)},
                       {"numberOfLeaves", Into(out.numberOfLeaves)},
                       {"numberOfBranches", Into(out.numberOfBranches)},
                       {"numberOfWebs", Into(out.numberOfWebs)},
                       {"numberOfStains", Into(out.numberOfStains)},
                       {"numberOfFoams", Into(out.numberOfFoams)},
                       {"numberOfBroomable", Into(out.numberOfBroomable)},
                       {"instructions", Into(out.instructions)}});
}

std::string ReadValue(const nlohmann::json& j, GardeningFlowersLevel& out, LoadContext& ctx) {
    return ReadFields(j, ctx,
                      {{"timesToGrowFlowers", Into(out.timesToGrowFlowers)},
                       {"timesToGrowVegetables", Into(out.timesToGrowVegetables)},
                       {"flowersToGrow", Into(out.flowersToGrow)},
                       {"vegetablesToGrow", Into(out.vegetablesToGrow)}});
}

std::string ReadValue(const nlohmann::json& j, GardenDecorationLevel& out, LoadContext& ctx) {
    return ReadFields(j, ctx, {{"indexesOfSprites", Into(out.indexesOfSprites)}, {"decorated", Into(out.decorated)}});
}

std::string ReadValue(const nlohmann::json& j, FlowerShopLevel& out, LoadContext& ctx) {
    return ReadFields(j, ctx, {{"time", Into(out.time)}});
}

std::string ReadValue(const nlohmann::json& j, MiniGameUnlockData& out, LoadContext& ctx) {
    return ReadFields(j, ctx, {{"pointsToScore", Into(out.pointsToScore)}});
}

}  // namespace kg
