#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace kg {

// A notification without arguments: subscribers are called in the order they subscribed;
// with none, raising it does nothing.
class Notification {
public:
    // Returns the subscription's number, for Unsubscribe.
    int Subscribe(std::function<void()> fn);
    void Unsubscribe(int id);
    void Raise() const;
    size_t Count() const { return subscribers_.size(); }

private:
    std::vector<std::pair<int, std::function<void()>>> subscribers_;
    int next_ = 1;
};

}  // namespace kg
