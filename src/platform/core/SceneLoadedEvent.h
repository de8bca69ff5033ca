#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace kg {

// The scene-loaded event. A handler is known by its owner's instance id and its method
// name, so that it can detach itself; it must stay callable after its owner is gone.
class SceneLoadedEvent {
public:
    using Handler = std::function<void(Scene&, LoadSceneMode)>;
    void Add(std::uint64_t ownerId, const std::string& method, Handler handler);
    // Removes the last attachment of that owner and method; nothing when none.
    void Remove(std::uint64_t ownerId, const std::string& method);
    bool Has(std::uint64_t ownerId, const std::string& method) const;
    size_t Count() const { return handlers_.size(); }
    // Runs the handlers attached before the call, in order; detaching during the call is safe.
    void Fire(Scene& scene, LoadSceneMode mode);
    void Clear() { handlers_.clear(); }

private:
    struct Entry {
        std::uint64_t owner;
        std::string method;
        Handler handler;
        std::uint64_t serial;
    };
    std::vector<Entry> handlers_;
    std::uint64_t serial_ = 0;
};

}  // namespace kg
