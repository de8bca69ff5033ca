#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/Arg.h"
#include "platform/core/Object.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Routine.h"

namespace kg {

class GameObject;
class Transform;
class Collider;
class Collider2D;
struct TypeInfo;

// Base of every scene component. The engine calls the hooks at fixed moments of the frame.
class Component : public Object {
public:
    ~Component() override = default;

    // --- hooks ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    // Pointer hooks: the pointer went down on the object, moved while held (once a frame), and
    // came up (wherever it is by then; `e.over` says what lies under it).
    virtual void OnMouseDown(const PointerEvent& /*e*/) {}
    virtual void OnMouseDrag(const PointerEvent& /*e*/) {}
    virtual void OnMouseUp(const PointerEvent& /*e*/) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}
    // The object or an ancestor moved, turned or scaled (`hierarchy`: it got a new parent).
    virtual void OnTransformChanged(bool /*hierarchy*/) {}

    // --- resting ---
    // A loop that can sleep (a window) rests only when no frame would change anything. A class
    // with its own Update or FixedUpdate is taken to change the world every frame, so it keeps
    // the loop awake while it is active, unless it says here that running them now, with no new
    // input, would change nothing (it only reacts to input, or what it waits for is done). Input
    // wakes the loop by itself. Every override is proved by a test that rests as the window does.
    virtual bool UpdateIsIdle() const { return false; }
    // Whether the component keeps a resting loop awake now: active, started, with a per-frame
    // update of its own that is not idle.
    bool KeepsLoopAwake() const;
    // Whether the class has pointer hooks of its own (an object without a collider is then hit
    // where its visuals take taps).
    bool HandlesPointer() const { return pointerHooks_; }
    // Makes a component of class T, knowing whether T has a per-frame update of its own.
    template <class T>
    static std::shared_ptr<T> Make();

    // --- what the component is ---
    Ref<GameObject> gameObject() const;
    GameObject* Owner() const { return owner_; }
    Transform& transform() const;
    const TypeInfo* Type() const { return type_; }
    const std::string& TypeName() const;

    // Enabled flag of the component itself (its object must be active too for hooks to run).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Active and enabled, with its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // --- routines and delayed calls ---
    RoutineHandle StartCoroutine(Routine routine);
    // Starts the routine operation of that name (see reflection), with one optional argument.
    RoutineHandle StartCoroutine(const std::string& name, const Arg& arg = {});
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    // Runs the operation of that name after `seconds` of game time.
    void Invoke(const std::string& method, double seconds);
    void CancelInvoke();
    // Runs an operation of this component by name; false (and a log line) when unknown.
    bool CallMethod(const std::string& method, const Arg& arg = {});

    // Shortcut for gameObject()->GetComponent<T>().
    template <class T>
    Ref<T> GetComponent() const;

    template <class T>
    Ref<T> SelfRef() {
        return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    // Keeps its object's memory while the component is referenced, so Owner() never dangles.
    // The object lets go of its components when it is destroyed, which breaks the cycle.
    std::shared_ptr<GameObject> ownerStrong_;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool frameUpdate_ = true;    // the class has its own Update or FixedUpdate (unknown: yes)
    bool pointerHooks_ = false;  // the class has its own pointer hooks
};

namespace detail {
// Whether T (or a base between it and Component) declares Update or FixedUpdate.
template <class T>
constexpr bool DeclaresFrameUpdate() {
    return !std::is_same_v<decltype(&T::Update), void (Component::*)()> ||
           !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
}
// Whether T (or a base between it and Component) declares a pointer hook.
template <class T>
constexpr bool DeclaresPointerHooks() {
    using Hook = void (Component::*)(const PointerEvent&);
    return !std::is_same_v<decltype(&T::OnMouseDown), Hook> || !std::is_same_v<decltype(&T::OnMouseDrag), Hook> ||
           !std::is_same_v<decltype(&T::OnMouseUp), Hook>;
}
}  // namespace detail

template <class T>
std::shared_ptr<T> Component::Make() {
    auto c = std::make_shared<T>();
    static_cast<Component&>(*c).frameUpdate_ = detail::DeclaresFrameUpdate<T>();
    static_cast<Component&>(*c).pointerHooks_ = detail::DeclaresPointerHooks<T>();
    return c;
}

}  // namespace kg
