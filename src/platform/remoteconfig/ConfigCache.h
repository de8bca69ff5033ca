#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kg {

// The last good configuration document, kept in one file. Safe to use from any thread;
// problems are reported as log lines for the caller to write on the main thread.
class ConfigCache {
public:
    // An empty path means no cache: Load finds nothing and Store does nothing.
    explicit ConfigCache(std::filesystem::path file);

    // The cached JSON object; nullopt when absent, unreadable, not JSON or not an object
    // (the last three add a line to `log`).
    std::optional<nlohmann::json> Load(std::vector<std::string>& log) const;

    // Replaces the file with `body` atomically (temp file in the same folder, fsync, rename),
    // so a crash leaves either the old document or the new one. False (and a log line) on failure.
    bool Store(const std::string& body, std::vector<std::string>& log) const;

private:
    std::filesystem::path file_;
};

}  // namespace kg
