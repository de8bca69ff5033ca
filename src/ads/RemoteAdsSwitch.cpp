/*
 * Decides at start-up whether ads run, then moves on to the next scene. Start runs the routine,
 * the fetch callback sets the ads switch and dataFetchDone, and the waiting routine sees the flag
 * and loads the scene. The switch is thus settled before that scene's components wake.
 */
#include "ads/RemoteAdsSwitch.h"

#include "ads/PrimaryAdManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace kg {

void RemoteAdsSwitch::Start() { StartCoroutine(FetchAndContinue()); }

Routine RemoteAdsSwitch::FetchAndContinue() {
    // Reset before Fetch: done afterwards, it could wipe out an answer given within the call, and
    // the wait would not end.
    dataFetchDone = false;
    // The answer may come after this component is gone (its scene replaced): then it is dropped.
    Ref<RemoteAdsSwitch> self = SelfRef<RemoteAdsSwitch>();
    Engine::Current().RemoteConfig().Fetch([self](const ConfigAnswer& answer) {
        if (self) self->ApplyRemoteSettings(answer);
    });
    co_await WaitUntil([this] { return dataFetchDone; });
    SceneManager::LoadScene("SplashScene");
}

void RemoteAdsSwitch::ApplyRemoteSettings(const ConfigAnswer& answer) {
    switch (answer.origin) {
        case ConfigOrigin::Default:
        case ConfigOrigin::Cached:
            dataFetchDone = true;
            PrimaryAdManager::EnableAds = false;
            break;
        case ConfigOrigin::Remote:
            dataFetchDone = true;
            // A fresh answer without the key leaves ads off, because the default is false.
            PrimaryAdManager::EnableAds =
                Engine::Current().RemoteConfig().GetBool("Ads_Enable", false);
            Log::Write(std::string("Ads Status: ") + (PrimaryAdManager::EnableAds ? "True" : "False"));
            break;
    }
}

}  // namespace kg
