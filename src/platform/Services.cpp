/*
 * Settles the run's options into one set of settings, builds the ad, remote configuration and
 * device services from it, and ties them to the engine. Install resolves the settings, retires any
 * earlier services, hands over the new ones, then connects the ad overlay, the two cards, the
 * wake-up query and the frame hook. From then on the hook drives Tick until a later Install sets
 * retired_. The Engine accessors at the end reach the same object through Platform().
 */
#include "platform/Services.h"

#include <limits>

#include "platform/ads/AdOverlay.h"
#include "platform/ads/SimulatedAdCard.h"
#include "platform/ads/SimulatedPrimaryNetwork.h"
#include "platform/device/ToastCard.h"
#include "platform/render/RenderServer.h"
#include "platform/ads/SimulatedSecondaryNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace kg {
namespace {

// The options and the settings file over the starting values.
ServiceSettings Resolve(const PlatformSettings& settings) {
    ServiceSettings values = settings.values;
    if (!settings.settingsFile.empty()) SettingsFile::Load(settings.settingsFile, values);
    // Either source can turn offline on and neither can turn it off: the option wins over a file
    // that says false, and a file's true stands without the option.
    values.offline = values.offline || settings.offline;
    // A cache file named in the settings is kept; with no data directory either, the path stays
    // empty.
    if (values.remoteConfig.cacheFile.empty() && !settings.dataDir.empty())
        values.remoteConfig.cacheFile = settings.dataDir / "remote-config.json";
    // Has to follow the file load, or a url or fill rate named in the file would undo it.
    if (values.offline) {
        // As a device without a network: nothing is fetched and no network has an ad.
        Log::Write("Offline: internet reachability off, remote configuration not fetched, no ads");
        values.remoteConfig.url.clear();
        values.simulatedAds.fillRate = 0;
        values.simulatedAds.secondaryReady = false;
    }
    return values;
}

DeviceServices::Options DeviceOptions(const ServiceSettings& s, bool headless) {
    DeviceServices::Options o;
    o.headless = headless;
    o.offline = s.offline;
    o.adultGate = s.adultGate;
    o.platform = s.platform;
    o.urlOpener = s.urlOpener;
    o.connectivityTestUrl = s.connectivityTestUrl;
    o.packageId = s.packageId;
    return o;
}

}  // namespace

// The initializers read settings_, not the parameter, which has been moved from by then. Both
// networks share one adServer_, so it must be built before them.
PlatformServices::PlatformServices(Engine& engine, ServiceSettings settings, bool headless)
    : settings_(std::move(settings)),
      headless_(headless),
      adServer_(std::make_shared<SimulatedAdServer>(settings_.simulatedAds)),
      primary_(std::make_unique<SimulatedPrimaryNetwork>(adServer_)),
      secondary_(std::make_unique<SimulatedSecondaryNetwork>(adServer_)),
      remoteConfig_(std::make_unique<RemoteConfigService>(settings_.remoteConfig, engine.Queue())),
      device_(std::make_unique<DeviceServices>(DeviceOptions(settings_, headless))),
      adCard_(std::make_unique<SimulatedAdCard>(engine)),
      toastCard_(std::make_unique<ToastCard>()) {}

PlatformServices::~PlatformServices() = default;

std::shared_ptr<PlatformServices> PlatformServices::Install(Engine& engine, const PlatformSettings& settings) {
    // The old services live on through their phase hook, so the flag is what stops their ticks and
    // wake-ups, and their cards must be taken off the renderer here.
    if (auto* old = engine.FindPlatform()) {
        old->retired_ = true;
        old->adCard_->Item().Unregister();
        old->toastCard_->Item().Unregister();
    }
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<PlatformServices> services(new PlatformServices(engine, Resolve(settings), settings.headless));
    engine.SetPlatform(services);
    AdOverlay::Attach(engine, *services->primary_, *services->secondary_);
    RenderServer::Of(engine).Add(services->adCard_->Item(), nullptr);
    RenderServer::Of(engine).Add(services->toastCard_->Item(), nullptr);
    // Ad timers and tasks for a later frame wake a resting loop; a playing video keeps it awake.
    std::weak_ptr<PlatformServices> weak = services;
    engine.AddWakeUpQuery([weak] {
        auto s = weak.lock();
        // The answer is in seconds: infinity asks for no wake-up, 0 for a frame at once.
        if (!s || s->retired_) return std::numeric_limits<double>::infinity();
        if (s->device_->CurrentActivity().PendingUiTasks() > 0) return 0.0;
        if (s->adServer_->ScreenPlaying()) return 0.0;
        return s->adServer_->SecondsUntilNextTask();
    });
    // The hook holds a share: replaced services stay alive (and quiet) until the engine ends.
    engine.AddPhaseHook(FramePhase::Services, [services, &engine] { services->Tick(engine); });
    return services;
}

PrimaryAdNetwork& PlatformServices::Primary() { return *primary_; }

SecondaryAdNetwork& PlatformServices::Secondary() { return *secondary_; }

SimulatedPrimaryNetwork& PlatformServices::SimulatedPrimary() { return *primary_; }

SimulatedSecondaryNetwork& PlatformServices::SimulatedSecondary() { return *secondary_; }

void PlatformServices::Tick(Engine& engine) {
    if (retired_) return;
    // Ad timers follow the engine's real time, while device work is counted in frames.
    adServer_->Tick(engine.realTime());
    device_->Tick(engine.frameCount());
}

// The engine's platform services: what Install handed over, else headless defaults.
PlatformServices& Engine::Platform() {
    // Install looks for earlier services with FindPlatform, not with this method, so the first use
    // does not call itself.
    if (!platform_) {
        PlatformSettings defaults;
        defaults.headless = true;  // nothing opens a browser or a window unless the app asks for it
        PlatformServices::Install(*this, defaults);
    }
    return *platform_;
}

// Any of these shortcuts can be the first use that installs the defaults. A later Install retires
// those, and references taken before it then point at services that no longer tick.
PrimaryAdNetwork& Engine::PrimaryAds() { return Platform().Primary(); }
SecondaryAdNetwork& Engine::SecondaryAds() { return Platform().Secondary(); }
RemoteConfigService& Engine::RemoteConfig() { return Platform().RemoteConfig(); }
DeviceServices& Engine::Device() { return Platform().Device(); }

}  // namespace kg
