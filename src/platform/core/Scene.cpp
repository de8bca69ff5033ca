/*
 * Keeps a scene's root objects in the order they were added and shares their ownership. AddRoot
 * sets the scene on an object before storing it, while RemoveRoot only drops the reference.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace kg {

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
