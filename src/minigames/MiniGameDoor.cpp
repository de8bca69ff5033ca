/*
 * Loads the start scene and, only once that load is accepted, stores the door's own scene as the
 * place to return to.
 */
#include "minigames/MiniGameDoor.h"

#include "minigames/MiniGameFrame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace kg {

void MiniGameDoor::Enter() {
    if (!SceneManager::TryLoadScene(startScene).ok()) {
        SceneManager::LoadScene(startScene);  // logs the refusal
        return;
    }
    MiniGameFrame::returnScene = Owner()->GetScene()->name();
}

}  // namespace kg
