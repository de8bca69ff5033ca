/*
 * Turns a released Escape into either a click on the tutorial's button or a scene load.
 */
#include "fruitslice/FruitSliceBack.h"

#include "fruitslice/FruitSliceGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Button.h"

namespace kg {

void FruitSliceBack::Update() {
    if (!Input::GetKeyUp(KeyCode::Escape)) return;
    Ref<FruitSliceGame> manager = FruitSliceGame::instance.get();
    if (manager && manager->tutorial && manager->tutorial->activeInHierarchy() && !manager->tutorialWatched) {
        // A tutorial without a Button falls through to the scene load, so the back key still does
        // something.
        if (auto play = manager->tutorial->GetComponentInChildren<Button>()) {
            play->Click();
            return;
        }
    }
    SceneManager::LoadScene("Selection");
}

}  // namespace kg
