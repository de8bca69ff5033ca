#pragma once
#include <filesystem>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace kg {

// Everything the platform services take from the settings file. The defaults work offline:
// no configuration address (so the ads switch stays off), simulated ads, the adult gate on.
struct ServiceSettings {
    // The app's package identifier in the store and the store's app-details address it is
    // appended to: the rating page. No identifier (the default) = no rate-us anywhere.
    std::string packageId;
    std::string storeUrlPrefix = "https://play.google.com/store/apps/details?id=";
    // The publisher's other games; empty (the default) = no more-games button.
    std::string moreGamesUrl;
    // A privacy policy on the web; empty (the default) = the page shipped with the game.
    std::string privacyPolicyUrl;
    // Ad identifiers for the scene fields left empty (they differ per build and platform).
    std::string bannerAdUnit = "sim-banner";
    std::string interstitialAdUnit = "sim-interstitial";
    std::string rewardedAdUnit = "sim-rewarded";
    std::string videoNetworkGameId = "sim-game";
    // Remote configuration: empty url = nothing fetched; the cache file defaults to the data directory.
    RemoteConfigSettings remoteConfig;
    // Behaviour of the simulated ad networks.
    SimulatedAdSettings simulatedAds;
    bool offline = false;    // internet reachability forced off, nothing fetched, no ad fill
    bool adultGate = true;   // a grown-up task before any web address opens
    RuntimePlatform platform = BuildPlatform();
    std::string urlOpener = "xdg-open";  // program that opens web addresses (looked up in PATH)
    // Asked by the reachability test of the mini-game buttons: any quick, always-up address
    // (plain http, as phones check it: only the status is read). Empty by default, so that the
    // game reaches no network unless a settings file names an address.
    std::string connectivityTestUrl;
};

// Reads the JSON settings file over `settings`. Every problem gets a log line naming the file:
// an unreadable or malformed file leaves all values as they were, a bad value leaves that value.
class SettingsFile {
public:
    // True when the file was read (possibly with some values refused).
    static bool Load(const std::filesystem::path& file, ServiceSettings& settings);
    // The same for a document already in memory; `shownName` names it in log lines.
    static bool Apply(const std::string& text, const std::string& shownName, ServiceSettings& settings);
};

}  // namespace kg
