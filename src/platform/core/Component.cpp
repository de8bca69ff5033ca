/*
 * Connects a component to its object, its reflected type and the current engine. Routines and
 * delayed calls are handed to the engine to run, while operations given by name are first looked
 * up in `type_`. Requests to start or call something do nothing once the component is no longer
 * alive.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace kg {

Ref<GameObject> Component::gameObject() const { return Ref<GameObject>(ownerStrong_); }

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::TypeName() const {
    static const std::string unknown = "?";
    return type_ ? type_->name : unknown;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag changes in any case, but the engine hears of it only for a living component on a
    // live object.
    if (Alive() && owner_ && owner_->live && Engine::HasCurrent()) Engine::Current().OnComponentEnabledChanged(*this, on);
}

bool Component::KeepsLoopAwake() const {
    return frameUpdate_ && started_ && IsActiveAndEnabled() && !UpdateIsIdle();
}

bool Component::IsActiveAndEnabled() const {
    // An object marked for destruction counts as inactive at once, before it is actually gone.
    return Alive() && enabled_ && owner_ && owner_->activeInHierarchy() && !owner_->PendingDestroy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!Alive()) return {};
    // The scheduler gets a shared pointer to this component, so the component must itself be owned
    // by a shared_ptr.
    return Engine::Current().Routines().Start(std::static_pointer_cast<Component>(shared_from_this()), std::move(routine));
}

RoutineHandle Component::StartCoroutine(const std::string& name, const Arg& arg) {
    const MethodInfo* m = type_ ? type_->FindMethod(name) : nullptr;
    if (!m || !m->routine) {
        Log::Write("StartCoroutine: " + TypeName() + " has no routine \"" + name + "\"");
        return {};
    }
    return StartCoroutine(m->start(*this, arg));
}

void Component::StopCoroutine(RoutineHandle handle) { Engine::Current().Routines().Stop(handle); }

void Component::StopAllCoroutines() { Engine::Current().Routines().StopAll(this); }

void Component::Invoke(const std::string& method, double seconds) {
    if (!Alive()) return;
    Engine::Current().Invoke(*this, method, seconds);
}

void Component::CancelInvoke() { Engine::Current().CancelInvoke(*this); }

bool Component::CallMethod(const std::string& method, const Arg& arg) {
    if (!Alive()) return false;
    const MethodInfo* m = type_ ? type_->FindMethod(method) : nullptr;
    if (!m) {
        Log::Write(TypeName() + " has no operation \"" + method + "\"");
        return false;
    }
    // A routine is only started here, so true means the operation was found, not that it has
    // finished.
    if (m->routine) StartCoroutine(m->start(*this, arg));
    else m->call(*this, arg);
    return true;
}

}  // namespace kg
