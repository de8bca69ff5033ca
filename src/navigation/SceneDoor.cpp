/*
 * Plays the tap feedback before asking for the scene, so grownUpsOnly changes only the route
 * taken, not the response.
 */
#include "navigation/SceneDoor.h"

#include "effects/TapFeedback.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Application.h"

namespace kg {

void SceneDoor::Open() {
    TapFeedback::Sound(click);
    TapFeedback::Pop(*Owner());
    if (grownUpsOnly) Application::OpenSceneBehindGate(sceneName);
    else SceneManager::LoadScene(sceneName);
}

}  // namespace kg
