/*
 * Fills level records from JSON objects. Each ReadValue overload builds a map from key to field
 * reader, and ReadFields checks all keys before it runs the readers. A key that is absent from the
 * JSON leaves its field as it was, so an empty object is accepted.
 */
#include "garden/GardenRecordReaders.h"

#include <functional>
#include <map>

namespace kg {
namespace {

using FieldReader = std::function<Status(const nlohmann::json&, LoadContext&)>;

// Reads a record object key by key; an unknown key is an error, as for component fields.
Status ReadRecord(const nlohmann::json& j, const std::map<std::string, FieldReader>& fields) {
    // This step only checks the shape and the keys; the values are read by ReadFields afterwards.
    if (!j.is_object()) return Status::Error("expected a record object");
    for (auto& [key, value] : j.items()) {
        if (!fields.contains(key)) return Status::Error("unknown record field '" + key + "'");
        (void)value;
    }
    return Status::Ok();
}

template <class T>
FieldReader Into(T& target) {
    // The reader holds a reference to the field, so it must not outlive the record. The maps below
    // last just for the call that reads it. The type T picks the ReadValue overload.
    return [&target](const nlohmann::json& j, LoadContext& ctx) { return ReadValue(j, target, ctx); };
}

Status ReadFields(const nlohmann::json& j, LoadContext& ctx, const std::map<std::string, FieldReader>& fields) {
    // With the check first, an unknown key leaves the record untouched. A bad value found later
    // does not undo the fields already written.
    if (auto checked = ReadRecord(j, fields); !checked.ok()) return checked;
    // The lookup cannot miss, since every key passed the check. The prefix names the field in the
    // error, as in "time: " before the reader's own message.
    for (auto& [key, value] : j.items())
        if (auto read = fields.at(key)(value, ctx); !read.ok()) return read.Prefixed(key + ": ");
    return Status::Ok();
}

}  // namespace

Status ReadValue(const nlohmann::json& j, CleaningGardenLevel& out, LoadContext& ctx) {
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

Status ReadValue(const nlohmann::json& j, GardeningFlowersLevel& out, LoadContext& ctx) {
    return ReadFields(j, ctx,
                      {{"timesToGrowFlowers", Into(out.timesToGrowFlowers)},
                       {"timesToGrowVegetables", Into(out.timesToGrowVegetables)},
                       {"flowersToGrow", Into(out.flowersToGrow)},
                       {"vegetablesToGrow", Into(out.vegetablesToGrow)}});
}

Status ReadValue(const nlohmann::json& j, GardenDecorationLevel& out, LoadContext& ctx) {
    return ReadFields(j, ctx, {{"indexesOfSprites", Into(out.indexesOfSprites)}, {"decorated", Into(out.decorated)}});
}

Status ReadValue(const nlohmann::json& j, FlowerShopLevel& out, LoadContext& ctx) {
    return ReadFields(j, ctx, {{"time", Into(out.time)}});
}

Status ReadValue(const nlohmann::json& j, MiniGameUnlockData& out, LoadContext& ctx) {
    return ReadFields(j, ctx, {{"pointsToScore", Into(out.pointsToScore)}});
}

}  // namespace kg
