#include "navigation/SelectionScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"

namespace kg {



void SelectionScene::Start() { instance = SelfRef<SelectionScene>(); }

void SelectionScene::Update() {
    if (!Input::GetKeyUp(KeyCode::Escape)) return;
    // Back closes the watch-video pop-up when it is open, else leaves for the main menu.
    if (click) click->Play();
    if (WatchAdsPop && WatchAdsPop->activeSelf()) WatchAdsPopClose();
    else home();
}

void SelectionScene::SelectionEffect() {
    if (fruit) Tween::Jump(*fruit, {-3.94f, 2.0558e-09f, 0}, 2, 1, 1, /*local*/ true);
    if (vegetable) Tween::Jump(*vegetable, {3.74f, -2.0558e-09f, 0}, 2, 1, 1, /*local*/ true);
    Invoke("BtnEffect", 1);
}

void SelectionScene::BtnEffect() {
    for (const Ref<GameObject>& go : {fruit, vegetable})
        if (go)
            Tween::RotateTo(*go, TweenArgs().Z(10).Time(1).Ease(EaseType::spring).Loop(LoopType::pingPong));
}

const char* SelectionScene::ActivityScene(int no) {
    switch (no) {
        case 1: return "FruitScene";
        case 2: return "VegitableScene";
        case 3: return "MiniGameFruitSlice";
        case 4: return "MiniGame1";
        case 5: return "MiniGame2";
        default: return "";
    }
}

void SelectionScene::LoadScene(int no) {
    // The fruit and vegetable entries record the world chosen, so that the games reached from
    // its hub (numbered pieces, sticker shop) return to that hub.
    if (no == 1 || no == 2) SaveSceneNO = no;
    if (click) click->Play();
    StartCoroutine(SceneHandling(no));
}

Routine SelectionScene::SceneHandling(int no) {
    co_await WaitForSeconds(1);
    std::string scene = ActivityScene(no);
    if (!scene.empty()) SceneManager::LoadScene(scene);
}

void SelectionScene::WatchAdsPopOpen() {
    _refAdsPopObj = AdsObj;
    if (WatchAdsPop) WatchAdsPop->SetActive(true);
}

void SelectionScene::WatchAdsPopClose() {
    if (WatchAdsPop) WatchAdsPop->SetActive(false);
}

void SelectionScene::home() { SceneManager::LoadScene("MainMenu"); }

}  // namespace kg
