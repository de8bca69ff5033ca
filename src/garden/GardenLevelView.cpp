/*
 * Enters the scene's own level if no other code has loaded one, and handles leaving or replaying
 * it. Awake and Start work as a pair: the first notes the manager's load count, the second
 * compares it.
 */
#include "garden/GardenLevelView.h"

#include "garden/GardenManager.h"
#include "effects/TapFeedback.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"

namespace kg {

void GardenLevelView::Awake() { loadsAtAwake_ = GardenManager::Instance()->LoadCount(); }

void GardenLevelView::Start() {
    auto manager = GardenManager::Instance();
    // An equal count means nothing was loaded since Awake, so the scene's own numbers apply;
    // otherwise the level already loaded is kept.
    if (manager->LoadCount() == loadsAtAwake_) {
        manager->mapLevelNumber = mapLevelNumber;
        switch (levelType) {
            case LevelType::CleaningGarden: manager->LoadCleaningGardenLevel(levelNumber); break;
            case LevelType::GardenDecoration: manager->LoadGardenDecorationLevel(levelNumber); break;
            case LevelType::GardeningFlowers: manager->LoadGardeningFlowersLevel(levelNumber); break;
            case LevelType::FlowerShop: manager->LoadFlowerShopLevel(levelNumber); break;
        }
    }
    // The shop's clock runs from the moment the shop opens.
    if (levelType == LevelType::FlowerShop) manager->StartTimer();
}

void GardenLevelView::Update() {
    if (Input::GetKeyUp(KeyCode::Escape)) BackToMap();
}

void GardenLevelView::BackToMap() {
    TapFeedback::Sound(click);
    SceneManager::LoadScene(kMapScene);
}

void GardenLevelView::TryAgain() {
    TapFeedback::Sound(click);
    // Loading the active scene by name works for every level type without knowing which one this
    // is.
    SceneManager::LoadScene(SceneManager::GetActiveScene().name());
}

}  // namespace kg
