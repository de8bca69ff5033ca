#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace kg {

// Hands work from platform worker threads to the main thread. Post is thread-safe;
// Drain runs on the main thread once per frame, so game code never sees a thread.
class MainThreadQueue {
public:
    // Queues a task for the next drain. Safe from any thread.
    void Post(std::function<void()> task);
    // Runs every task queued before this call, in order. Tasks posted while draining wait for the next drain.
    void Drain();
    // Whether anything waits.
    bool Empty() const;
    // Called (from the posting thread) after each Post: a sleeping loop wakes up for the task.
    void SetWakeUp(std::function<void()> wake);

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    std::function<void()> wake_;
};

}  // namespace kg
