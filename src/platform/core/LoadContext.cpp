/*
 * Remembers each check with the object path and field current when it was queued, then runs them
 * in order until one refuses.
 */
#include "platform/core/LoadContext.h"

namespace kg {

void LoadContext::Defer(std::function<Status()> check) { deferred_.push_back({objectPath, field, std::move(check)}); }

void LoadContext::DeferToPlacement(std::function<Status()> check) {
    if (!placedLater) return Defer(std::move(check));
    placement_.push_back({objectPath, field, std::move(check)});
}

Status LoadContext::Run(std::vector<Pending>& checks, LoadContext& ctx) {
    // A check must not queue into this same list, since growing the vector would invalidate the
    // loop.
    for (auto& p : checks) {
        if (auto checked = p.check(); !checked.ok()) {
            // Error reads the path from the context, which has moved on since the check was
            // queued.
            ctx.objectPath = p.objectPath;
            return ctx.Error(p.field + checked.error());
        }
    }
    checks.clear();
    return Status::Ok();
}

Status LoadContext::RunDeferred() { return Run(deferred_, *this); }

Status LoadContext::RunPlacement() { return Run(placement_, *this); }

Status LoadContext::Error(const std::string& message) const {
    return Status::Error(file + ": object '" + objectPath + "': " + message);
}

}  // namespace kg
