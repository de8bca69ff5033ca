#pragma once
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace kg {

class Component;

// Runs the timed routines of all components. A routine ends when it returns, when it is
// stopped by its handle, or when its owner component is destroyed.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    // Runs the routine at once up to its first wait, then keeps it until it ends.
    RoutineHandle Start(const std::shared_ptr<Component>& owner, Routine routine);
    // Stops a routine; it is not resumed again.
    void Stop(RoutineHandle handle);
    // Stops every routine of the owner.
    void StopAll(const Component* owner);
    // Resumes every routine whose wait is over.
    void Resume();
    size_t Count() const;
    // Seconds of real time until the first wait may be over: 0 for waits on the next frame or a
    // condition, infinity when no routine runs. Game-time waits stretch with the time scale.
    double SecondsUntilDue(double gameTime, double realTime, float timeScale) const;

private:
    struct Entry {
        std::weak_ptr<Component> owner;
        Routine::Handle handle;
        std::uint64_t id;
        bool stopped;
    };
    static bool Ready(const Routine::Wait& wait);
    bool OwnerGone(const Entry& e) const;
    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    bool resuming_ = false;
};

}  // namespace kg
