/*
 * Picks the scene to leave for from the selection's SaveSceneNO or, without a selection instance,
 * from enteredFrom. The home control and the Escape key share HomeScene and differ only when it
 * returns an empty name.
 */
#include "minigames/MiniGame2.h"

#include "navigation/SelectionScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"

namespace kg {

std::string MiniGame2::FromScene() {
    const std::string& from = enteredFrom;
    return from.empty() ? "Selection" : from;
}

std::string MiniGame2::HomeScene() {
    const Ref<SelectionScene>& selection = SelectionScene::instance;
    if (!selection.get()) return FromScene();
    switch (selection->SaveSceneNO) {
        case 1: return "FruitScene";
        case 2: return "VegitableScene";
        default: return "";
    }
}

void MiniGame2::home() {
    const std::string scene = HomeScene();
    if (!scene.empty()) SceneManager::LoadScene(scene);
}

void MiniGame2::Update() {
    if (!Input::GetKeyUp(KeyCode::Escape)) return;
    const std::string scene = HomeScene();
    // World number 3, for example, gives "" here, so FromScene supplies the name, while home()
    // would stay in this scene.
    SceneManager::LoadScene(scene.empty() ? FromScene() : scene);
}

}  // namespace kg
