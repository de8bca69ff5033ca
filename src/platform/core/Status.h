#pragma once
#include <ostream>
#include <string>

namespace kg {

// The outcome of an operation that can be refused: ok, or the reason in words. Callers must
// look at it (a refused load that nobody reads is a bug), hence [[nodiscard]].
class [[nodiscard]] Status {
public:
    Status() = default;  // ok
    static Status Ok() { return {}; }
    static Status Error(std::string reason) {
        Status s;
        s.failed_ = true;
        s.error_ = std::move(reason);
        return s;
    }
    bool ok() const { return !failed_; }
    // Why it was refused; empty when ok.
    const std::string& error() const { return error_; }
    // The same outcome with where it happened in front of the reason ("element 2: " + reason),
    // so a reader nested in another keeps the outer reader's key; ok stays ok.
    Status Prefixed(const std::string& where) const {
        return ok() ? Status() : Error(where + error_);
    }

    friend std::ostream& operator<<(std::ostream& out, const Status& s) {
        return out << (s.ok() ? std::string("ok") : "refused: " + s.error_);
    }

private:
    bool failed_ = false;
    std::string error_;
};

}  // namespace kg
