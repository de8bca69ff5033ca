#include "game/Game.h"
#include "garden/GameManager.h"
#include "garden/GardenRecordReaders.h"
#include "garden/TimerScript.h"
#include "garden/TutorialScript.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterGarden() {
    Reflect<GameManager>("GameManager")
        .Field("levelType", &GameManager::levelType)
        .Field("levelNumber", &GameManager::levelNumber)
        .Field("mapLevelNumber", &GameManager::mapLevelNumber)
        .Field("timer", &GameManager::timer)
        .Field("cleaningGardenLevels", &GameManager::cleaningGardenLevels)
        .Field("gardeningFlowersLevels", &GameManager::gardeningFlowersLevels)
        .Field("gardeningFlowersTimes", &GameManager::gardeningFlowersTimes)
        .Field("gardenDecorationLevels", &GameManager::gardenDecorationLevels)
        .Field("flowerShopLevels", &GameManager::flowerShopLevels)
        .Field("miniGamesLevelUnlock", &GameManager::miniGamesLevelUnlock)
        .Method("StartTimer", &GameManager::StartTimer)
        .Method("StopTimerRoutine", &GameManager::StopTimerRoutine)
        .Method("TimerCountdown", &GameManager::TimerCountdown)
        .Method("UpdateTimerText", &GameManager::UpdateTimerText)
        .Method("FinishLevel", &GameManager::FinishLevel)
        .Method("UnlockLevel", &GameManager::UnlockLevel)
        .Method("ResetMap", &GameManager::ResetMap)
        .Method("LoadCleaningGardenLevel", &GameManager::LoadCleaningGardenLevel)
        .Method("UpdateInstructionText", &GameManager::UpdateInstructionText)
        .Method("RestartCleaningGardenLevel", &GameManager::RestartCleaningGardenLevel)
        .Method("LoadGardeningFlowersLevel", &GameManager::LoadGardeningFlowersLevel)
        .Method("ResetSeedPanels", &GameManager::ResetSeedPanels)
        .Method("ResetGardeningFlowersLevel", &GameManager::ResetGardeningFlowersLevel)
        .Method("LoadGardenDecorationLevel", &GameManager::LoadGardenDecorationLevel)
        .Method("LoadDecorationFromPrefs", &GameManager::LoadDecorationFromPrefs)
        .Method("SaveDecorationToPrefs", &GameManager::SaveDecorationToPrefs)
        .Method("FlagDecorated", &GameManager::FlagDecorated)
        .Method("LoadFlowerShopLevel", &GameManager::LoadFlowerShopLevel)
        .Method("ResetOrder", &GameManager::ResetOrder)
        .Method("ResetCreation", &GameManager::ResetCreation)
        .Method("UpdateOrderIcon", &GameManager::UpdateOrderIcon)
        .Method("CheckIfCreationDone", &GameManager::CheckIfCreationDone)
        .Method("CheckButtonClick", &GameManager::CheckButtonClick)
        .Method("CheckIfLevelDone", &GameManager::CheckIfLevelDone)
        .Method("GenerateOrder", &GameManager::GenerateOrder)
        .Method("ResetBasket", &GameManager::ResetBasket)
        .Method("ChangeBasketOfCreation", &GameManager::ChangeBasketOfCreation)
        .Method("onSceneLoaded", &GameManager::onSceneLoaded)
        .Method("RestartLevel", &GameManager::RestartLevel);
    Reflect<TutorialScript>("TutorialScript")
        .Field("animationTriggersCleaningGarden", &TutorialScript::animationTriggersCleaningGarden)
        .Field("animationTriggersGardeningFlowers", &TutorialScript::animationTriggersGardeningFlowers)
        .Method("PlayAnimation", static_cast<void (TutorialScript::*)(const std::string&)>(&TutorialScript::PlayAnimation))
        .Method("StopAnimation", &TutorialScript::StopAnimation)
        .Method("FSCheckMissing", &TutorialScript::FSCheckMissing);
    Reflect<TimerScript>("TimerScript").Method("StopTimer", &TimerScript::StopTimer).Method("Continue", &TimerScript::Continue);
}

}  // namespace kg
