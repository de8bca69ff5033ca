#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace kg {

// A timed routine: a C++20 coroutine owned by a component and resumed by the frame loop.
// Inside, `co_await WaitForSeconds(s)`, `WaitForSecondsRealtime(s)`, `NextFrame()` or
// `WaitUntil(cond)`. A wait never resumes in the frame it began.
class Routine {
public:
    struct Wait {
        enum class Kind { Frame, GameTime, RealTime, Condition };
        Kind kind = Kind::Frame;
        double until = 0;
        std::uint64_t frame = 0;  // frame in which the wait began
        std::function<bool()> condition;
    };
    struct promise_type {
        Wait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }  // game code throws nothing
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

// Identifies a started routine so that it can be stopped. Zero means none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
// The clock the awaitables read; the engine points it at its own clock.
struct RoutineClock {
    double gameTime = 0;
    double realTime = 0;
    std::uint64_t frame = 0;
};
RoutineClock& CurrentRoutineClock();

struct WaitAwaitable {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        wait.frame = CurrentRoutineClock().frame;
        h.promise().wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given seconds of game time (which the time scale slows or stops).
inline detail::WaitAwaitable WaitForSeconds(double seconds) {
    return {{Routine::Wait::Kind::GameTime, detail::CurrentRoutineClock().gameTime + seconds, 0, {}}};
}
// Waits the given seconds of real time.
inline detail::WaitAwaitable WaitForSecondsRealtime(double seconds) {
    return {{Routine::Wait::Kind::RealTime, detail::CurrentRoutineClock().realTime + seconds, 0, {}}};
}
// Waits until the next frame.
inline detail::WaitAwaitable NextFrame() { return {{Routine::Wait::Kind::Frame, 0, 0, {}}}; }
// Waits, frame by frame, until the condition holds.
inline detail::WaitAwaitable WaitUntil(std::function<bool()> condition) {
    return {{Routine::Wait::Kind::Condition, 0, 0, std::move(condition)}};
}

}  // namespace kg
