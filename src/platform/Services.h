#pragma once
#include <filesystem>
#include <memory>

namespace kg {

class Engine;

// What the executable (or a test) tells the platform services about the run.
struct PlatformSettings {
    bool headless = false;
    bool offline = false;                 // force internet reachability off
    std::filesystem::path settingsFile;   // JSON settings; empty = defaults that work offline
    std::filesystem::path dataDir;        // the user's data directory (caches live here)
};

// Owns the platform services of a run (ad networks, remote configuration, device services)
// and registers them with the engine (Engine::SetService) and its frame phases.
class PlatformServices {
public:
    static std::unique_ptr<PlatformServices> Install(Engine& engine, const PlatformSettings& settings);
    virtual ~PlatformServices() = default;
};

}  // namespace kg
