#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kg {

// What a run holds, by subsystem, as "key=value" words in one line: a person reads it and a
// script plots it. Counts have plain keys ("pictures"), sizes end in "_bytes" ("picture_bytes")
// and are the bytes of pixels or samples held, so the line adds up to the private memory the
// pictures, copies, texts and sounds take.
class StatsLine {
public:
    void Add(std::string key, std::int64_t value) { entries_.emplace_back(std::move(key), value); }
    const std::vector<std::pair<std::string, std::int64_t>>& Entries() const { return entries_; }
    // The value under `key`, or -1 when nothing added it.
    std::int64_t Get(const std::string& key) const {
        for (auto& [k, v] : entries_)
            if (k == key) return v;
        return -1;
    }
    std::string Text() const {
        std::string out;
        for (auto& [k, v] : entries_) out += (out.empty() ? "" : " ") + k + "=" + std::to_string(v);
        return out;
    }

private:
    std::vector<std::pair<std::string, std::int64_t>> entries_;
};

}  // namespace kg
