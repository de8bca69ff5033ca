#pragma once
#include <filesystem>
#include <memory>

#include "platform/device/SettingsFile.h"

namespace kg {

class Engine;
class PrimaryAdNetwork;
class SecondaryAdNetwork;
class SimulatedAdServer;
class SimulatedPrimaryNetwork;
class SimulatedSecondaryNetwork;
class RemoteConfigService;
class DeviceServices;
class SimulatedAdCard;
class ToastCard;

// What the executable (or a test) tells the platform services about the run.
struct PlatformSettings {
    bool headless = false;
    bool offline = false;                 // force internet reachability off (--offline)
    std::filesystem::path settingsFile;   // JSON settings; empty = `values` as they are
    std::filesystem::path dataDir;        // the user's data directory (caches live here)
    ServiceSettings values;               // starting values; the settings file overrides what it names
};

// The platform services of a run (ad networks, remote configuration, device services), handed
// to the engine (Engine::Platform and its shortcuts) and run in FramePhase::Services. The engine
// owns them; without an Install it makes headless defaults on first use (tests, tools).
class PlatformServices {
public:
    // Builds the services from the settings and hands them to `engine`, replacing any handed
    // over before. The caller may keep the handle or drop it.
    static std::shared_ptr<PlatformServices> Install(Engine& engine, const PlatformSettings& settings);
    virtual ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    // The settings in force (file and options applied).
    const ServiceSettings& Settings() const { return settings_; }
    bool Headless() const { return headless_; }
    PrimaryAdNetwork& Primary();
    SecondaryAdNetwork& Secondary();
    // The built-in networks behind the interfaces (the ad overlay draws what they show).
    SimulatedPrimaryNetwork& SimulatedPrimary();
    SimulatedSecondaryNetwork& SimulatedSecondary();
    // The simulated networks' shared server: settings, clock, screen, call record.
    SimulatedAdServer& AdServer() { return *adServer_; }
    RemoteConfigService& RemoteConfig() { return *remoteConfig_; }
    DeviceServices& Device() { return *device_; }

private:
    PlatformServices(Engine& engine, ServiceSettings settings, bool headless);
    void Tick(Engine& engine);

    ServiceSettings settings_;
    bool headless_;
    bool retired_ = false;  // replaced by a later Install: no more ticks
    std::shared_ptr<SimulatedAdServer> adServer_;
    std::unique_ptr<SimulatedPrimaryNetwork> primary_;
    std::unique_ptr<SimulatedSecondaryNetwork> secondary_;
    std::unique_ptr<RemoteConfigService> remoteConfig_;
    std::unique_ptr<DeviceServices> device_;
    // What the simulated ads and the toasts put on screen, registered with the engine's renderer.
    std::unique_ptr<SimulatedAdCard> adCard_;
    std::unique_ptr<ToastCard> toastCard_;
};

}  // namespace kg
