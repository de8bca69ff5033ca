#include "ads/AdCaller.h"
#include "ads/AdmobIntilization.h"
#include "ads/AdsIds.h"
#include "ads/ConsumeAbleAds.h"
#include "ads/FetchRemoteSetting.h"
#include "ads/RewardedVideoAdCaller.h"
#include "ads/ToastMessage.h"
#include "ads/WatchAdsPopHandle.h"
#include "ads/WatchVideo.h"
#include "game/Game.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterAds() {
    Reflect<AdsIds>("AdsIds")
        .Field("admobBanner", &AdsIds::admobBanner)
        .Field("admobInterstial", &AdsIds::admobInterstial)
        .Field("admobRewarded", &AdsIds::admobRewarded)
        .Field("adsPosition", &AdsIds::adsPosition)
        .Field("videoNetworkId", &AdsIds::videoNetworkId)
        .Field("moreGames", &AdsIds::moreGames)
        .Field("privacypolicy", &AdsIds::privacypolicy);

    Reflect<AdmobIntilization>("AdmobIntilization")
        .Method("RequestBanner", &AdmobIntilization::RequestBanner)
        .Method("ShowBanner", &AdmobIntilization::ShowBanner)
        .Method("HideBanner", &AdmobIntilization::HideBanner)
        .Method("DestoryBanner", &AdmobIntilization::DestoryBanner)
        .Method("RequestInterstitial", &AdmobIntilization::RequestInterstitial)
        .Method("CheckAdmob", &AdmobIntilization::CheckAdmob)
        .Method("ShowAbMobAd", &AdmobIntilization::ShowAbMobAd)
        .Method("HasAdmobInterstialAvaible", &AdmobIntilization::HasAdmobInterstialAvaible)
        .Method("ShowInterstialAd", &AdmobIntilization::ShowInterstialAd)
        .Method("RequestRewardBasedVideo", &AdmobIntilization::RequestRewardBasedVideo)
        .Method("HasRewardedAvaiable", &AdmobIntilization::HasRewardedAvaiable)
        .Method("ShowRewardedAds", &AdmobIntilization::ShowRewardedAds);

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
    Reflect<ConsumeAbleAds>("ConsumeAbleAds")
        .Method("WatchRewardedVideo", &ConsumeAbleAds::WatchRewardedVideo)
        .Method("VideoWatches", &ConsumeAbleAds::VideoWatches)
        .Method("CloseAdsPopUp", &ConsumeAbleAds::CloseAdsPopUp);
    Reflect<RewardedVideoAdCaller>("RewardedVideoAdCaller")
        .Method("WatchRewardedVideo", &RewardedVideoAdCaller::WatchRewardedVideo)
        .Method("VideoWatches", &RewardedVideoAdCaller::VideoWatches);

    Reflect<ToastMessage>("ToastMessage")
        .Method("ShowToastMessage", &ToastMessage::ShowToastMessage)
        .Method("showToastOnUiThread", &ToastMessage::showToastOnUiThread)
        .Method("showToast", &ToastMessage::showToast);

    Reflect<FetchRemoteSetting>("FetchRemoteSetting")
        .Field("dataFetchDone", &FetchRemoteSetting::dataFetchDone)
        .Method("FetchAndContinue", &FetchRemoteSetting::FetchAndContinue);
}

}  // namespace kg
