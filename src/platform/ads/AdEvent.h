#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace kg {

// A list of handlers for one ad event. Adding the same handler twice makes it run twice:
// the game itself must subscribe once.
template <typename... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler and returns a token for Remove. Empty handlers are ignored (token 0).
    int Add(Handler handler) {
        if (!handler) return 0;
        handlers_.emplace_back(nextToken_, std::move(handler));
        return nextToken_++;
    }

    // Removes the handler added with this token; unknown tokens are ignored.
    void Remove(int token) {
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }

    // Removes every handler.
    void Clear() { handlers_.clear(); }

    // Number of handlers subscribed.
    std::size_t Count() const { return handlers_.size(); }

    // Runs the handlers in subscription order. Changes made by a handler apply from the next fire.
    void Fire(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot) entry.second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextToken_ = 1;
};

}  // namespace kg
