/*
 * Keeps handlers in the order they were attached and calls them with the loaded scene. Remove and
 * Has match by owner and method, while Fire matches by serial, which tells apart two attachments
 * that share both.
 */
#include "platform/core/SceneLoadedEvent.h"

namespace kg {

void SceneLoadedEvent::Add(std::uint64_t ownerId, const std::string& method, Handler handler) {
    handlers_.push_back({ownerId, method, std::move(handler), ++serial_});
}

void SceneLoadedEvent::Remove(std::uint64_t ownerId, const std::string& method) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
        if (it->owner == ownerId && it->method == method) {
            // base() of a reverse iterator points one element past it, so the next one's base() is
            // this very entry.
            handlers_.erase(std::next(it).base());
            return;
        }
    }
}

bool SceneLoadedEvent::Has(std::uint64_t ownerId, const std::string& method) const {
    for (auto& e : handlers_)
        if (e.owner == ownerId && e.method == method) return true;
    return false;
}

void SceneLoadedEvent::Fire(Scene& scene, LoadSceneMode mode) {
    // Loops over a copy, because a handler may change handlers_ and invalidate its iterators. The
    // serial lookup skips an entry that an earlier handler of this call detached.
    auto snapshot = handlers_;
    for (auto& e : snapshot) {
        bool stillAttached = false;
        for (auto& h : handlers_)
            if (h.serial == e.serial) stillAttached = true;
        if (stillAttached) e.handler(scene, mode);
    }
}

}  // namespace kg
