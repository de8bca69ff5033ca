#include "garden/GardenMap.h"

#include "garden/GameManager.h"
#include "garden/GardenFeedback.h"
#include "garden/MapLevelButton.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"

namespace kg {

// The returned manager is not needed here; the call is made for its side effect, ahead of Start,
// where the buttons are refreshed.
void GardenMap::Awake() { GameManager::Instance(); }

void GardenMap::Start() {
    for (auto& level : Engine::Current().FindObjectsOfType<MapLevelButton>()) level->Refresh();
}

void GardenMap::Update() {
    if (Input::GetKeyUp(KeyCode::Escape)) Home();
}

// Both the Home method and the back key end here.
void GardenMap::Home() {
    GardenFeedback::Sound("Click");
    SceneManager::LoadScene(kHomeScene);
}

}  // namespace kg
