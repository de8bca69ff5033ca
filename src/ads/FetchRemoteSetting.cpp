/*
 * Holds start-up until the remote configuration has answered, then moves on to the next scene. The
 * coroutine and the fetch callback meet in dataFetchDone: the callback sets the ads switch and the
 * flag, and the coroutine polls the flag.
 */
#include "ads/FetchRemoteSetting.h"

#include "ads/AdmobIntilization.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace kg {

void FetchRemoteSetting::Start() { StartCoroutine(FetchAndContinue()); }

Routine FetchRemoteSetting::FetchAndContinue() {
    // Cleared before Fetch, because an answer delivered during the call would otherwise be wiped
    // and the wait below would never end.
    dataFetchDone = false;
    // The answer may come after this component is gone (its scene replaced): then it is dropped.
    Ref<FetchRemoteSetting> self = SelfRef<FetchRemoteSetting>();
    Engine::Current().RemoteConfig().Fetch([self](const ConfigAnswer& answer) {
        if (self) self->ApplyRemoteSettings(answer);
    });
    co_await WaitUntil([this] { return dataFetchDone; });
    SceneManager::LoadScene("SplashScene");
}

void FetchRemoteSetting::ApplyRemoteSettings(const ConfigAnswer& answer) {
    switch (answer.origin) {
        case ConfigOrigin::Default:
        case ConfigOrigin::Cached:
            dataFetchDone = true;
            // Ads stay off even if the cached values say true.
            AdmobIntilization::EnableAds = false;
            break;
        case ConfigOrigin::Remote:
            dataFetchDone = true;
            // The second argument is the fallback, so an answer without the key leaves ads off.
            AdmobIntilization::EnableAds =
                Engine::Current().RemoteConfig().GetBool("Ads_Enable", false);
            Log::Write(std::string("Ads Status: ") + (AdmobIntilization::EnableAds ? "True" : "False"));
            break;
    }
}

}  // namespace kg
