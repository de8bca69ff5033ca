#include "drag/Notification.h"

namespace kg {

int Notification::Subscribe(std::function<void()> fn) {
    subscribers_.emplace_back(next_, std::move(fn));
    return next_++;
}

void Notification::Unsubscribe(int id) {
    std::erase_if(subscribers_, [id](const auto& s) { return s.first == id; });
}

void Notification::Raise() const {
    // A subscriber may unsubscribe (or subscribe) while it runs: call a copy.
    auto copy = subscribers_;
    for (auto& [id, fn] : copy)
        if (fn) fn();
}

}  // namespace kg
