/*
 * Plays the tap feedback first, then passes the scene name to the grown-up gate or straight to the
 * loader.
 */
#include "navigation/SceneDoor.h"

#include "garden/GardenFeedback.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Application.h"

namespace kg {

void SceneDoor::Open() {
    GardenFeedback::Sound("Click");
    GardenFeedback::Pop(*Owner());
    if (grownUpsOnly) Application::OpenSceneBehindGate(sceneName);
    else SceneManager::LoadScene(sceneName);
}

}  // namespace kg
