/*
 * Binds the ad components and their members to text names for reflection. The strings are keys
 * separate from the C++ names and differ from them in places, such as "AdmobIntilization" for
 * PrimaryAdManager and "DestoryBanner" for DestroyBanner. A C++ member can be renamed alone, but
 * changing a string breaks whatever looks up the old one.
 */
#include "ads/RegisterAds.h"

#include "ads/AdCaller.h"
#include "ads/PrimaryAdManager.h"
#include "ads/AdsIds.h"
#include "ads/WatchVideoButton.h"
#include "ads/RemoteAdsSwitch.h"
#include "ads/ToastMessage.h"
#include "ads/WatchAdsPopHandle.h"
#include "ads/WatchVideo.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterAds() {
    Reflect<AdsIds>("AdsIds")
        .Field("admobBanner", &AdsIds::admobBanner)
        .Field("admobInterstial", &AdsIds::admobInterstitial)
        .Field("admobRewarded", &AdsIds::admobRewarded)
        .Field("adsPosition", &AdsIds::adsPosition)
        .Field("videoNetworkId", &AdsIds::videoNetworkId)
        .Field("moreGames", &AdsIds::moreGames)
        .Field("privacypolicy", &AdsIds::privacypolicy);

    // These methods are static: called by name, they act on the class-level ads and not on one
    // component's own. The event handlers are left out, since the request methods subscribe them
    // by address.
    Reflect<PrimaryAdManager>("AdmobIntilization")
        .Method("RequestBanner", &PrimaryAdManager::RequestBanner)
        .Method("ShowBanner", &PrimaryAdManager::ShowBanner)
        .Method("HideBanner", &PrimaryAdManager::HideBanner)
        .Method("DestoryBanner", &PrimaryAdManager::DestroyBanner)
        .Method("RequestInterstitial", &PrimaryAdManager::RequestInterstitial)
        .Method("CheckAdmob", &PrimaryAdManager::CheckAdmob)
        .Method("ShowAbMobAd", &PrimaryAdManager::ShowAdmobAd)
        .Method("HasAdmobInterstialAvaible", &PrimaryAdManager::HasInterstitialAvailable)
        .Method("ShowInterstialAd", &PrimaryAdManager::ShowInterstitialAd)
        .Method("RequestRewardBasedVideo", &PrimaryAdManager::RequestRewardBasedVideo)
        .Method("HasRewardedAvaiable", &PrimaryAdManager::HasRewardedAvailable)
        .Method("ShowRewardedAds", &PrimaryAdManager::ShowRewardedAds);

    Reflect<AdCaller>("AdCaller")
        .Field("preference", &AdCaller::preference)
        .Method("AdmobAd", &AdCaller::AdmobAd)
        .Method("VideoNetworkAd", &AdCaller::VideoNetworkAd)
        .Method("IronSourceAd", &AdCaller::IronSourceAd)
        .Method("LovinAd", &AdCaller::LovinAd);

    Reflect<WatchVideo>("WatchVideo").Method("CallRewardedAd", &WatchVideo::CallRewardedAd);

    Reflect<WatchAdsPopHandle>("WatchAdsPopHandle")
        .Field("useOnUnlock", &WatchAdsPopHandle::useOnUnlock)
        .Method("OnCompleteVideoWatches", &WatchAdsPopHandle::OnCompleteVideoWatches);
    // CheckUnlock refuses an `unlock` that UnlockScenes does not hold, so screens have to add
    // their entries before a button naming them is loaded. "VideoWatches" is also the message the
    // payout code sends; keep the spellings equal.
    Reflect<WatchVideoButton>("ConsumeAbleAds")
        .Field("unlock", &WatchVideoButton::unlock)
        .Check(&WatchVideoButton::CheckUnlock)
        .Method("WatchRewardedVideo", &WatchVideoButton::WatchRewardedVideo)
        .Method("VideoWatches", &WatchVideoButton::VideoWatches)
        .Method("CloseAdsPopUp", &WatchVideoButton::CloseAdsPopUp);

    Reflect<ToastMessage>("ToastMessage")
        .Method("ShowToastMessage", &ToastMessage::ShowToastMessage)
        .Method("showToastOnUiThread", &ToastMessage::showToastOnUiThread)
        .Method("showToast", &ToastMessage::showToast);

    // FetchAndContinue sets dataFetchDone to false as it starts, so a value loaded into the field
    // does not skip the wait.
    Reflect<RemoteAdsSwitch>("FetchRemoteSetting")
        .Field("dataFetchDone", &RemoteAdsSwitch::dataFetchDone)
        .Method("FetchAndContinue", &RemoteAdsSwitch::FetchAndContinue);
}

}  // namespace kg
