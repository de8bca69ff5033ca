#pragma once
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/MainThreadQueue.h"

namespace kg {

class ConfigDownload;

// Where an answer's values came from.
enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

// Where to fetch the configuration document and how long start-up may wait for it.
struct RemoteConfigSettings {
    std::string url;                  // https://... ; plain http only for loopback hosts (127.0.0.0/8, localhost, [::1])
    double timeoutSeconds = 3.0;      // whole fetch deadline (connect + read), above 0 and at most 60
    std::filesystem::path cacheFile;  // last good answer; empty path = no cache
    std::string caBundle;             // optional CA file; empty = the system's bundle
};

// One answer to a fetch. `values` is always a JSON object (empty for Default).
struct ConfigAnswer {
    ConfigOrigin origin = ConfigOrigin::Default;
    std::string status;  // "ok", or why there was no fresh answer: "timeout", "http 500", "not json", "network error: ..."
    nlohmann::json values = nlohmann::json::object();
};

// Fetches the game's configuration document over HTTPS off the main thread and always
// answers within the timeout: fresh (Remote), else the last good answer (Cached), else Default.
// Use from the main thread; results arrive through the main-thread queue.
class RemoteConfigService {
public:
    // `mainQueue` must outlive the service.
    RemoteConfigService(RemoteConfigSettings settings, MainThreadQueue& mainQueue);
    // Returns at once even while a server is still silent; pending callbacks are dropped.
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // Starts a fetch and returns at once; `onCompleted` runs from a later MainThreadQueue::Drain.
    void Fetch(std::function<void(const ConfigAnswer&)> onCompleted);
    // A boolean from the last completed answer; `defaultValue` when missing, not a boolean, or no answer yet.
    bool GetBool(const std::string& key, bool defaultValue) const;
    // The last completed answer, or nullptr before the first one.
    const ConfigAnswer* LastAnswer() const;

private:
    struct Shared;  // what queued callbacks share with the service, so they outlive it safely
    struct Job {
        std::thread waiter;
        std::shared_ptr<ConfigDownload> download;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    void PruneFinishedJobs();

    RemoteConfigSettings settings_;
    MainThreadQueue& mainQueue_;
    std::shared_ptr<Shared> shared_;
    std::vector<Job> jobs_;
};

}  // namespace kg
