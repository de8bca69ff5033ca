/*
 * Collects tasks under a mutex and runs them outside it.
 */
#include "platform/core/MainThreadQueue.h"

namespace kg {

void MainThreadQueue::Post(std::function<void()> task) {
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        wake = wake_;
    }
    // Called on a copy after unlocking, so it may use the queue without deadlock.
    if (wake) wake();
}

void MainThreadQueue::SetWakeUp(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping leaves an empty list, so running tasks can Post.
        batch.swap(tasks_);
    }
    for (auto& task : batch) task();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return tasks_.empty();
}

}  // namespace kg
