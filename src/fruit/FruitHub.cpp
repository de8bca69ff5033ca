/*
 * Each frame Update looks for a released Escape, and Click guards against a missing sound; every
 * way out of the hub is a scene load by name.
 */
#include "fruit/FruitHub.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"

namespace kg {

void FruitHub::Update() {
    if (!Input::GetKeyUp(KeyCode::Escape)) return;
    Click();
    // Back closes the watch-video pop-up when it is open, else leaves for the selection.
    if (WatchAdsPop && WatchAdsPop->activeSelf()) WatchAdsPopClose();
    else home();
}

void FruitHub::Click() {
    if (click) click->Play();
}

void FruitHub::LoadMiniGame1() { SceneManager::LoadScene("MiniGame1"); }

void FruitHub::LoadMiniGame2() { SceneManager::LoadScene("MiniGame2"); }

void FruitHub::LoadSurpriseBoxes() { SceneManager::LoadScene("Scene7"); }

void FruitHub::LoadSticker() { SceneManager::LoadScene("ToyStikerScene"); }

void FruitHub::WatchAdsPopOpen() {
    // Set before the pop-up shows, so the shared static already holds this hub's AdsObj while it
    // is open. RegisterHub hands the same static to UnlockScenes.
    _refAdsPopObj = AdsObj;
    if (WatchAdsPop) WatchAdsPop->SetActive(true);
}

void FruitHub::WatchAdsPopClose() {
    if (WatchAdsPop) WatchAdsPop->SetActive(false);
}

void FruitHub::home() { SceneManager::LoadScene("Selection"); }

}  // namespace kg
