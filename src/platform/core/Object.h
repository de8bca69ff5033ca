#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace kg {

// Base of everything the engine hands out by reference. A destroyed object stays in
// memory while references hold it, keeps its plain fields, and tests false through Ref.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object();
    bool Alive() const { return alive_; }
    std::uint64_t InstanceId() const { return id_; }

    // Objects and components of this process in memory, and how many of them are destroyed but
    // still held by a reference: what a long run watches to see that scenes leave nothing behind.
    struct Counts {
        std::int64_t inMemory = 0;
        std::int64_t destroyedHeld = 0;
    };
    static Counts Live();

protected:
    Object();
    void MarkDestroyed();

private:
    bool alive_ = true;
    std::uint64_t id_;
};

// A reference that never dangles: it keeps the object's memory, and tests false once
// the object has been destroyed. Plain fields stay readable through it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : p_(o.shared()) {}

    explicit operator bool() const { return p_ && p_->Alive(); }
    T* operator->() const { return p_.get(); }
    T& operator*() const { return *p_; }
    T* get() const { return p_.get(); }
    const std::shared_ptr<T>& shared() const { return p_; }
    // True when both name the same object (also after it was destroyed).
    bool Is(const T* other) const { return p_.get() == other; }
    template <class U>
    bool operator==(const Ref<U>& o) const { return p_.get() == o.get(); }
    void Reset() { p_.reset(); }

private:
    std::shared_ptr<T> p_;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(std::dynamic_pointer_cast<T>(r.shared()));
}

}  // namespace kg
