#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace kg {
namespace {
// Process-wide, as object ids are: only ever compared for equality.
std::uint64_t g_nextSerial = 1;
}  // namespace

Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex), serial_(g_nextSerial++) {}

void Scene::AddRoot(std::shared_ptr<GameObject> go) {
    go->SetSceneRecursive(this);
    roots_.push_back(std::move(go));
}

void Scene::RemoveRoot(GameObject* go) {
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [go](auto& r) { return r.get() == go; }), roots_.end());
}

std::shared_ptr<GameObject> Scene::FindRoot(const std::string& name) const {
    for (auto& r : roots_)
        if (r->name() == name && !r->PendingDestroy()) return r;
    return nullptr;
}

}  // namespace kg
