#pragma once
// Class-level state that lives for one run: each engine keeps its own copy, so a second engine
// in the same process starts clean and nothing needs resetting by hand.
//
//   class SelectionScene : public Component {
//   public:
//       static inline RunStatic<Ref<SelectionScene>> instance;
//       static inline RunStatic<int> SaveCount{3};   // starts at 3 in every run
//   };
//
// Reads and writes go to the current engine's slot; the value survives scene loads. get() is
// the value itself (for member calls: `applicationID.get().value_or("")`).
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace kg {

// The per-run slots of one engine, keyed by the address of their RunStatic.
class RunState {
public:
    template <class T>
    T& Slot(const void* key, const T& initial) {
        auto it = slots_.find(key);
        if (it == slots_.end()) it = slots_.emplace(key, std::make_shared<Holder<T>>(initial)).first;
        return static_cast<Holder<T>&>(*it->second).value;
    }
    // The slot's value when it was made before, else null.
    template <class T>
    T* Find(const void* key) const {
        auto it = slots_.find(key);
        return it == slots_.end() ? nullptr : &static_cast<Holder<T>&>(*it->second).value;
    }

private:
    struct Base {
        virtual ~Base() = default;
    };
    template <class T>
    struct Holder : Base {
        explicit Holder(const T& v) : value(v) {}
        T value;
    };
    std::unordered_map<const void*, std::shared_ptr<Base>> slots_;
};

// The current engine's per-run state (defined by the engine).
RunState& CurrentRunState();

template <class T>
class RunStatic {
public:
    RunStatic() = default;
    template <class... A>
    explicit RunStatic(A&&... initial) : initial_(std::forward<A>(initial)...) {}
    RunStatic(const RunStatic&) = delete;
    RunStatic& operator=(const RunStatic&) = delete;

    T& get() const { return CurrentRunState().Slot<T>(this, initial_); }
    operator T&() const { return get(); }
    // * and -> reach through a pointer-like value (Ref, optional, shared_ptr) as on a plain
    // field of that type; on other values they give the value.
    decltype(auto) operator*() const {
        if constexpr (requires(T& t) { *t; }) return *get();
        else return get();
    }
    decltype(auto) operator->() const {
        if constexpr (requires(T& t) { t.operator->(); }) return get();
        else return &get();
    }
    explicit operator bool() const
        requires std::is_constructible_v<bool, const T&>
    {
        return static_cast<bool>(get());
    }

    RunStatic& operator=(T v) {
        get() = std::move(v);
        return *this;
    }
    template <class U>
    RunStatic& operator=(U&& v) {
        get() = std::forward<U>(v);
        return *this;
    }
    template <class U>
    RunStatic& operator+=(const U& v) {
        get() += v;
        return *this;
    }
    template <class U>
    RunStatic& operator-=(const U& v) {
        get() -= v;
        return *this;
    }
    // Compares the value (also from the other side, and != by rewriting).
    template <class U>
        requires(!std::is_same_v<U, RunStatic>) && requires(const T& t, const U& u) { t == u; }
    friend bool operator==(const RunStatic& a, const U& b) {
        return a.get() == b;
    }

    T& operator++() { return ++get(); }
    T operator++(int) { return get()++; }
    T& operator--() { return --get(); }
    T operator--(int) { return get()--; }

private:
    T initial_{};
};

}  // namespace kg
