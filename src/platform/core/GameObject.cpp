/*
 * Keeps the object tree consistent while it is edited: children_ holds owning pointers, parent_ is
 * a plain pointer back, and scene_ and live are stored per object and pushed down by the recursive
 * setters. Whether an object is active is computed by walking up the parents. Operations that can
 * change it compare the answer before and after, and report a difference to the engine only for
 * live objects. Destruction has two stages: a pending mark that hides objects from FindChild, then
 * a final pass that marks the tree destroyed and takes it apart.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"

namespace kg {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // A child may outlive this object through a reference held elsewhere, so its back pointer is
    // cleared. A child that already has another parent is left alone.
    for (auto& ch : children_)
        if (ch->parent_ == this) ch->parent_ = nullptr;
}

Ref<GameObject> GameObject::Create(const std::string& name) { return Engine::Current().CreateObject(name); }

// One inactive object on the way up is enough: a child with its own flag on is still inactive
// below a parent that is off.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return Alive();
}

void GameObject::SetActive(bool on) {
    if (!Alive() || activeSelf_ == on) return;
    // Must be read before the flag changes. Below an inactive parent both answers are false, so
    // the flag is stored and the engine hears nothing.
    bool wasActive = activeInHierarchy();
    activeSelf_ = on;
    if (!live || !Engine::HasCurrent()) return;
    bool nowActive = activeInHierarchy();
    if (!wasActive && nowActive) Engine::Current().OnBecameActive(*this);
    else if (wasActive && !nowActive) Engine::Current().OnBecameInactive(*this);
}

Ref<GameObject> GameObject::ParentRef() const {
    if (!parent_) return {};
    return Ref<GameObject>(std::static_pointer_cast<GameObject>(parent_->shared_from_this()));
}

// Does nothing for a destroyed object, an unchanged parent, itself or one of its own descendants.
void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (!Alive() || parent == parent_ || parent == this) return;
    for (GameObject* g = parent; g; g = g->parent_)
        if (g == this) return;  // would make a loop
    // World pose and active state are taken while the old parent is still in place, to be restored
    // or compared after the move.
    Vector3 worldPos = transform_.Position();
    Vector3 worldEuler = transform_.EulerAngles();
    bool wasActive = activeInHierarchy();
    // The old parent or scene may hold the last owning pointer; this one keeps the object alive
    // between leaving the old list and joining the new one.
    auto self = std::static_pointer_cast<GameObject>(shared_from_this());
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
    } else if (scene_) {
        scene_->RemoveRoot(this);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(self);
        // The whole subtree takes over the new parent's scene, which may be null.
        SetSceneRecursive(parent->scene_);
    } else if (scene_) {
        scene_->AddRoot(self);
    } else if (Engine::HasCurrent()) {
        // Reached when an object without a scene leaves its parent: it becomes a root of the
        // active scene.
        Engine::Current().ActiveScene().AddRoot(self);
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetEulerAngles(worldEuler);
    }
    NotifyTransformChanged(true);
    if (!live || !Engine::HasCurrent()) return;
    // An active object moved below an inactive parent ends up inactive here although its own flag
    // is still on, and the engine is told.
    bool nowActive = activeInHierarchy();
    if (!wasActive && nowActive) Engine::Current().OnBecameActive(*this);
    else if (wasActive && !nowActive) Engine::Current().OnBecameInactive(*this);
}

// Visits this object's components first and then goes down depth first, passing the same flag
// along.
void GameObject::NotifyTransformChanged(bool hierarchy) {
    for (auto& c : components_) c->OnTransformChanged(hierarchy);
    for (auto& ch : children_) ch->NotifyTransformChanged(hierarchy);
}

Ref<GameObject> GameObject::FindChild(const std::string& path) const {
    if (!Alive()) return {};
    const GameObject* cur = this;
    size_t start = 0;
    // Takes one name per round: for "a/b" the first round finds "a" and moves start to 2, the
    // second finds no slash, takes "b" and stops. An empty part, as in "a/", matches only a child
    // with an empty name.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        // With duplicate names the first usable child in list order wins, and the search does not
        // go back to try the others.
        for (auto& ch : cur->children_)
            if (ch->name_ == part && !ch->pendingDestroy_ && ch->Alive()) {
                next = ch.get();
                break;
            }
        if (!next) return {};
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (cur == this) return {};
    return Ref<GameObject>(std::static_pointer_cast<GameObject>(const_cast<GameObject*>(cur)->shared_from_this()));
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Ref<Component> GameObject::AddComponent(const std::string& typeName) {
    if (!Alive()) return {};
    auto c = TypeRegistry::Global().Create(typeName);
    if (!c) {
        Log::Write("AddComponent: unknown component type \"" + typeName + "\" on " + Path());
        return {};
    }
    // Shares AttachNewComponent with the templated AddComponent, so both ways of adding notify the
    // engine alike.
    return Ref<Component>(AttachNewComponent(*this, c));
}

void GameObject::SendMessage(const std::string& method, const Arg& arg) {
    if (!Alive()) return;
    bool received = false;
    auto comps = components_;  // a receiver may add or remove components
    for (auto& c : comps) {
        // Checked again for each entry, because an earlier receiver may have destroyed a component
        // that is still in the copy.
        if (!c->Alive() || !c->Type()) continue;
        if (c->Type()->FindMethod(method)) {
            received = true;
            c->CallMethod(method, arg);
        }
    }
    if (!received) Log::Write("SendMessage " + method + " has no receiver on " + Path());
}

// The object must already be owned by a shared_ptr, since shared_from_this throws otherwise.
void GameObject::AttachComponent(std::shared_ptr<Component> c) {
    c->owner_ = this;
    c->ownerStrong_ = std::static_pointer_cast<GameObject>(shared_from_this());
    // A type set beforehand is kept; otherwise it is looked up by the component's dynamic class,
    // not by the base class of the pointer.
    if (!c->type_) c->type_ = TypeRegistry::Global().Find(std::type_index(typeid(*c)));
    components_.push_back(std::move(c));
}

void GameObject::RemoveComponent(Component* c) {
    components_.erase(std::remove_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; }),
                      components_.end());
}

// Sets scene_ and live on the child alone, not on what is below it, and does not remove it from a
// former parent's list.
void GameObject::AddChildInternal(std::shared_ptr<GameObject> child) {
    child->parent_ = this;
    child->scene_ = scene_;
    child->live = live;
    children_.push_back(std::move(child));
}

void GameObject::DetachFromParent() {
    if (!parent_) return;
    // Keeps the object alive until the function returns, as the parent's list may hold the last
    // owning pointer.
    auto self = shared_from_this();
    auto& sib = parent_->children_;
    sib.erase(std::remove_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; }), sib.end());
    parent_ = nullptr;
}

void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& ch : children_) ch->SetSceneRecursive(s);
}

void GameObject::SetLiveRecursive(bool on) {
    live = on;
    for (auto& ch : children_) ch->SetLiveRecursive(on);
}

// Sets flags only: the subtree stays alive and attached until MarkDestroyedRecursive.
void GameObject::MarkPendingDestroy() {
    pendingDestroy_ = true;
    for (auto& ch : children_) ch->MarkPendingDestroy();
}

void GameObject::MarkDestroyedRecursive() {
    // Goes bottom up: descendants are finished before this object's components, and the object
    // itself comes last.
    for (auto& ch : children_) ch->MarkDestroyedRecursive();
    for (auto& c : components_) c->MarkDestroyed();
    MarkDestroyed();
    live = false;
    // Let go of children and components: references between them (a button naming its own
    // object, say) would otherwise keep the whole tree alive for ever. Whoever still holds a
    // reference keeps just that piece, with its plain fields.
    for (auto& ch : children_) ch->parent_ = nullptr;
    children_.clear();
    components_.clear();
}

// Attaches first, so owner and type are set when the engine is told. On an object that is not live
// the component is just attached.
std::shared_ptr<Component> AttachNewComponent(GameObject& go, std::shared_ptr<Component> c) {
    go.AttachComponent(c);
    if (go.live && Engine::HasCurrent()) Engine::Current().OnComponentAttached(go, c);
    return c;
}

}  // namespace kg
