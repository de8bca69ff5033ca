#include "platform/core/LoadContext.h"

namespace kg {

void LoadContext::Defer(std::function<std::string()> check) { deferred_.push_back({objectPath, field, std::move(check)}); }

std::string LoadContext::RunDeferred() {
    for (auto& p : deferred_) {
        std::string err = p.check();
        if (!err.empty()) {
            objectPath = p.objectPath;
            return Error(p.field + err);
        }
    }
    deferred_.clear();
    return "";
}

std::string LoadContext::Error(const std::string& message) const {
    return file + ": object '" + objectPath + "': " + message;
}

}  // namespace kg
