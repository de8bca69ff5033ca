/*
 * Stores each deferred check with the object and field current at that moment, then runs them in
 * order.
 */
#include "platform/core/LoadContext.h"

namespace kg {

void LoadContext::Defer(std::function<Status()> check) { deferred_.push_back({objectPath, field, std::move(check)}); }

Status LoadContext::RunDeferred() {
    for (auto& p : deferred_) {
        if (auto checked = p.check(); !checked.ok()) {
            // Error reads objectPath, so the saved one is put back first.
            objectPath = p.objectPath;
            return Error(p.field + checked.error());
        }
    }
    deferred_.clear();
    return Status::Ok();
}

Status LoadContext::Error(const std::string& message) const {
    return Status::Error(file + ": object '" + objectPath + "': " + message);
}

}  // namespace kg
