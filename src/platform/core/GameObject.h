#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace kg {

class Scene;

// A scene object: name, tag, layer, active flag, transform, children and components.
// The scene owns its root objects; an object owns its children and components.
class GameObject : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    // Creates an empty object at the root of the active scene (Awake-free: it has no components yet).
    static Ref<GameObject> Create(const std::string& name);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Activates or deactivates the object; OnEnable/OnDisable run for the subtree whose state changes.
    void SetActive(bool on);
    bool PendingDestroy() const { return pendingDestroy_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // --- hierarchy ---
    GameObject* Parent() const { return parent_; }
    Ref<GameObject> ParentRef() const;
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
    // Re-parents; keeps the world position when asked (null parent = scene root).
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // Tells the components of this object and of everything below it that their world frame
    // changed (what they show follows it).
    void NotifyTransformChanged(bool hierarchy = false);
    // Child by path "a/b/c" below this object, also inactive ones.
    Ref<GameObject> FindChild(const std::string& path) const;
    // "Root/Child/..." from the scene root, for messages.
    std::string Path() const;
    Scene* GetScene() const { return scene_; }

    // --- components ---
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> AddComponent();
    // Adds a component by registered type name; null and a log line when unknown.
    Ref<Component> AddComponent(const std::string& typeName);
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // Runs the operation of that name on every component of this object that has one.
    void SendMessage(const std::string& method, const Arg& arg = {});

    // --- engine internals ---
    void AttachComponent(std::shared_ptr<Component> c);  // no hooks
    void RemoveComponent(Component* c);
    void AddChildInternal(std::shared_ptr<GameObject> child);
    void DetachFromParent();
    void SetSceneRecursive(Scene* s);
    void MarkPendingDestroy();
    void MarkDestroyedRecursive();
    void SetLiveRecursive(bool on);
    bool live = false;  // installed in a loaded scene: activation runs hooks

private:
    std::string name_;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

// Attaches a new component to an object at run time, running Awake/OnEnable when the object is active.
std::shared_ptr<Component> AttachNewComponent(GameObject& go, std::shared_ptr<Component> c);

template <class T>
Ref<T> GameObject::GetComponent() const {
    if (!Alive()) return {};
    for (auto& c : components_)
        if (c->Alive())
            if (auto t = std::dynamic_pointer_cast<T>(c)) return Ref<T>(t);
    return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
    std::vector<Ref<T>> out;
    if (!Alive()) return out;
    for (auto& c : components_)
        if (c->Alive())
            if (auto t = std::dynamic_pointer_cast<T>(c)) out.emplace_back(t);
    return out;
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!Alive() || (!includeInactive && !activeInHierarchy())) return {};
    if (auto r = GetComponent<T>()) return r;
    for (auto& ch : children_)
        if (auto r = ch->GetComponentInChildren<T>(includeInactive)) return r;
    return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    if (!Alive() || (!includeInactive && !activeInHierarchy())) return out;
    auto own = GetComponents<T>();
    out.insert(out.end(), own.begin(), own.end());
    for (auto& ch : children_) {
        auto sub = ch->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T>
Ref<T> GameObject::AddComponent() {
    if (!Alive()) return {};
    return Ref<T>(std::static_pointer_cast<T>(AttachNewComponent(*this, Component::Make<T>())));
}

template <class T>
Ref<T> Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : Ref<T>();
}

}  // namespace kg
