/*
 * Drives a hub scene whose methods each load another scene by name, with a pop-up about watching a
 * video that opens and closes on top. Opening it stores AdsObj in _refAdsPopObj, and escape closes
 * the pop-up before it can leave the scene.
 */
#include "activities/FruiteScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"

namespace kg {

void FruiteScene::Update() {
    if (!Input::GetKeyUp(KeyCode::Escape)) return;
    Click();
    // Back closes the watch-video pop-up when it is open, else leaves for the selection.
    if (WatchAdsPop && WatchAdsPop->activeSelf()) WatchAdsPopClose();
    else home();
}

void FruiteScene::Click() {
    if (auto click = FindObject("btnClick"))
        if (auto audio = click->GetComponent<AudioSource>()) audio->Play();
}

void FruiteScene::LoadMiniGame1() { SceneManager::LoadScene("MiniGame1"); }

void FruiteScene::LoadMiniGame2() { SceneManager::LoadScene("MiniGame2"); }

void FruiteScene::LoadSurpriseBoxes() { SceneManager::LoadScene("Scene7"); }

void FruiteScene::LoadSticker() { SceneManager::LoadScene("ToyStikerScene"); }

void FruiteScene::WatchAdsPopOpen() {
    // ConsumeAbleAds::VideoWatches reaches this reference through the scene's UnlockScenes entry,
    // so it must be set before a video can be rewarded.
    _refAdsPopObj = AdsObj;
    if (WatchAdsPop) WatchAdsPop->SetActive(true);
}

void FruiteScene::WatchAdsPopClose() {
    if (WatchAdsPop) WatchAdsPop->SetActive(false);
}

void FruiteScene::home() { SceneManager::LoadScene("Selection"); }

}  // namespace kg
