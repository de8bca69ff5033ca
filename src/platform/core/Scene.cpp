#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace kg {

void Scene::AddRoot(std::shared_ptr<GameObject> go) {
    go->SetSceneRecursive(this);
    if (places_.count(go.get())) return;  // a root once
    places_[go.get()] = roots_.size();
    roots_.push_back(std::move(go));
}

void Scene::RemoveRoot(GameObject* go) {
    auto it = places_.find(go);
    if (it == places_.end()) return;
    // Moved out before the place empties: letting go of the object may run code that looks at
    // the roots again.
    std::shared_ptr<GameObject> gone = std::move(roots_[it->second]);
    places_.erase(it);
    ++gaps_;
}

void Scene::Compact() const {
    if (gaps_ == 0) return;
    gaps_ = 0;
    std::erase(roots_, nullptr);
    for (std::size_t i = 0; i < roots_.size(); ++i) places_[roots_[i].get()] = i;
}

std::shared_ptr<GameObject> Scene::FindRoot(const std::string& name) const {
    Compact();
    for (auto& r : roots_)
        if (r->name() == name && !r->PendingDestroy()) return r;
    return nullptr;
}

}  // namespace kg
