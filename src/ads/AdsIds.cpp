#include "ads/AdsIds.h"

#include <filesystem>


#include "platform/Services.h"
#include "platform/ads/PrimaryAdNetwork.h"
#include "platform/ads/SecondaryAdNetwork.h"
#include "platform/core/KeepFirst.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Application.h"

namespace kg {


namespace {
const std::string& OrSetting(const std::string& sceneValue, const std::string& setting) {
    return sceneValue.empty() ? setting : sceneValue;
}
}  // namespace

void AdsIds::Awake() {
    // The boot scene loaded again makes a second one: it goes, and the first stays.
    if (!KeepFirst(*this, kept_)) return;
    auto& services = Engine::Current().Platform();
    const ServiceSettings& settings = services.Settings();
    PrimaryAdNetwork& primary = services.Primary();
    primary.Initialize([] {});
    RequestConfiguration config;
    config.tagForChildDirectedTreatment = true;
    primary.SetRequestConfiguration(config);
    // The second configuration adds the rating to the first: a configuration replaces the one
    // before, and one without the child-directed tag would make every later request untagged.
    config.maxAdContentRating = "G";
    primary.SetRequestConfiguration(config);
    admobBan = OrSetting(admobBanner, settings.bannerAdUnit);
    admobInter = OrSetting(admobInterstitial, settings.interstitialAdUnit);
    admobReward = OrSetting(admobRewarded, settings.rewardedAdUnit);
    _adsposition = adsPosition;
    services.Secondary().Initialize(OrSetting(videoNetworkId, settings.videoNetworkGameId), /*testMode=*/false);
    const std::string& games = OrSetting(moreGames, settings.moreGamesUrl);
    if (!games.empty()) more_games = games;
    if (!Application::identifier().empty() && !settings.storeUrlPrefix.empty())
        rates_us = settings.storeUrlPrefix + Application::identifier();
    const std::string& policy = OrSetting(privacypolicy, settings.privacyPolicyUrl);
    privacy_policy = !policy.empty() ? policy : "file://" + std::filesystem::absolute(Engine::Current().AssetPath(kLocalPrivacyPage)).string();
}

}  // namespace kg
