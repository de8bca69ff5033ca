#include "minigames/MiniGame2.h"

#include "navigation/SelectionScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneHistory.h"
#include "platform/input/Input.h"

namespace kg {

std::string MiniGame2::WorldHub() {
    const Ref<SelectionScene>& selection = SelectionScene::instance;
    if (!selection.get()) return "";
    switch (selection->SaveSceneNO) {
        case 1: return "FruitScene";
        case 2: return "VegitableScene";
        default: return "";
    }
}

void MiniGame2::home() {
    const std::string hub = WorldHub();
    SceneHistory::Back(hub.empty() ? "Selection" : hub);
}

void MiniGame2::Update() {
    if (Input::GetKeyUp(KeyCode::Escape)) home();
}

}  // namespace kg
