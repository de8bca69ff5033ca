/*
 * Opens a mini game's start scene and records the current scene as the place to return to.
 */
#include "frames/MiniGameDoor.h"

#include "frames/MiniGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace kg {

void MiniGameDoor::Enter() {
    if (!SceneManager::TryLoadScene(startScene).ok()) {
        SceneManager::LoadScene(startScene);  // logs the refusal
        return;
    }
    // Reached only after an accepted load, so a refused one keeps the earlier return scene.
    MiniGameManager::returnScene = Owner()->GetScene()->name();
}

}  // namespace kg
