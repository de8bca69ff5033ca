#pragma once
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {


// The ad identifiers and web addresses entered in the scene. When created it starts both ad
// networks for a children's app and publishes everything in class-level fields; its object
// survives scene loads. Ad identifiers and addresses left empty in the scene come from the
// settings. An address nobody configured stays unset (its button is not shown), except the
// privacy policy: without one of the publisher's, the page shipped with the game opens.
class AdsIds : public Component {
public:
    std::string admobBanner;
    std::string admobInterstitial;
    std::string admobRewarded;
    AdPosition adsPosition = AdPosition::Bottom;
    std::string videoNetworkId;
    std::string moreGames;
    std::string privacypolicy;

    // Unset until the first AdsIds is created.
    static inline RunStatic<std::optional<std::string>> admobBan;
    static inline RunStatic<std::optional<std::string>> admobInter;
    static inline RunStatic<std::optional<std::string>> admobReward;
    static inline RunStatic<std::optional<AdPosition>> _adsposition;
    static inline RunStatic<std::optional<std::string>> more_games;
    static inline RunStatic<std::optional<std::string>> rates_us;
    static inline RunStatic<std::optional<std::string>> privacy_policy;

    void Awake() override;

    // Whether an address is configured (set and not empty).
    static bool Configured(const std::optional<std::string>& address) { return address && !address->empty(); }
    // The privacy page shipped with the game, under the content's assets.
    static constexpr const char* kLocalPrivacyPage = "pages/privacy.html";

private:
    static inline RunStatic<Ref<AdsIds>> kept_;  // the one kept across scene loads
};

}  // namespace kg
