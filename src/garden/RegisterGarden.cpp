#include "game/Game.h"
#include "garden/CharacterReaction.h"
#include "garden/CleaningPlay.h"
#include "garden/DecorationPlay.h"
#include "garden/DecorationSlot.h"
#include "garden/FlowerShopPlay.h"
#include "garden/GameManager.h"
#include "garden/GardenEndCard.h"
#include "garden/GardenLevelView.h"
#include "garden/GardenMap.h"
#include "garden/GardeningPlay.h"
#include "garden/MapLevelButton.h"
#include "garden/TutorialHandMotion.h"
#include "garden/GardenRecordReaders.h"
#include "garden/GardenScenePaths.h"
#include "garden/TimeLeftPicture.h"
#include "garden/TimerScript.h"
#include "garden/TutorialScript.h"
#include "navigation/SceneFinish.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterGarden() {
    using GardenPaths::InCanvas;
    const std::string endCard = InCanvas(GardenPaths::kLevelCompletePopUp);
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
        .Method("ResetGarden", &GameManager::ResetGarden)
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
        .Reference("made", &TutorialScript::made, InCanvas(GardenPaths::kMadeType1))
        .Method("PlayAnimation", static_cast<void (TutorialScript::*)(const std::string&)>(&TutorialScript::PlayAnimation))
        .Method("StopAnimation", &TutorialScript::StopAnimation)
        .Method("FSCheckMissing", &TutorialScript::FSCheckMissing);
    Reflect<TimerScript>("TimerScript").Method("StopTimer", &TimerScript::StopTimer).Method("Continue", &TimerScript::Continue);

    // The garden's own scene controls.
    Reflect<GardenMap>("GardenMap").Method("Home", &GardenMap::Home);
    Reflect<MapLevelButton>("MapLevelButton")
        .Field("mapLevelNumber", &MapLevelButton::mapLevelNumber)
        .Field("sceneToLoad", &MapLevelButton::sceneToLoad)
        .Field("levelType", &MapLevelButton::levelType)
        .Field("levelNumber", &MapLevelButton::levelNumber)
        .Field("checkInterstitial", &MapLevelButton::checkInterstitial)
        .Method("Refresh", &MapLevelButton::Refresh)
        .Method("Tap", &MapLevelButton::Tap);
    Reflect<GardenLevelView>("GardenLevelView")
        .Field("levelType", &GardenLevelView::levelType)
        .Field("levelNumber", &GardenLevelView::levelNumber)
        .Field("mapLevelNumber", &GardenLevelView::mapLevelNumber)
        .Method("BackToMap", &GardenLevelView::BackToMap)
        .Method("TryAgain", &GardenLevelView::TryAgain);
    Reflect<CleaningPlay>("CleaningPlay")
        .Field("tools", &CleaningPlay::tools)
        .Field("mess", &CleaningPlay::mess)
        .Reference("tutorialHand", &CleaningPlay::tutorialHand, InCanvas(GardenPaths::kCGTutorial))
        .Reference("hintCloud", &CleaningPlay::hintCloud, InCanvas(GardenPaths::kCGHintCloud))
        .Method("SelectTool", &CleaningPlay::SelectTool)
        .Method("CleanUp", &CleaningPlay::CleanUp)
        .Method("Finish", &CleaningPlay::Finish);
    Reflect<GardeningPlay>("GardeningPlay")
        .Field("lots", &GardeningPlay::lots)
        .Field("seedPanel", &GardeningPlay::seedPanel)
        .Field("sprout", &GardeningPlay::sprout)
        .Reference("tutorial", &GardeningPlay::tutorial, InCanvas(GardenPaths::kGFTutorial))
        .Reference("endCard", &GardeningPlay::endCard, endCard)
        .Method("TapLot", &GardeningPlay::TapLot)
        .Method("PlantSeed", &GardeningPlay::PlantSeed)
        .Method("Finish", &GardeningPlay::Finish);
    Reflect<DecorationSlot>("DecorationSlot")
        .Field("slotIndex", &DecorationSlot::slotIndex)
        .Field("sprites", &DecorationSlot::sprites)
        .Field("picture", &DecorationSlot::picture)
        .Method("Show", &DecorationSlot::Show)
        .Method("Change", &DecorationSlot::Change);
    Reflect<DecorationPlay>("DecorationPlay")
        .Reference("endCard", &DecorationPlay::endCard, endCard)
        .Method("ShowSlots", &DecorationPlay::ShowSlots)
        .Method("Done", &DecorationPlay::Done);
    Reflect<FlowerShopPlay>("FlowerShopPlay")
        .Field("wrapSprites", &FlowerShopPlay::wrapSprites)
        .Field("flowerSprites", &FlowerShopPlay::flowerSprites)
        .Field("ribbonSprites", &FlowerShopPlay::ribbonSprites)
        .Field("cardSprite", &FlowerShopPlay::cardSprite)
        .Reference("shop", &FlowerShopPlay::shop, InCanvas("FlowerShop/AnimationHolder/Body"))
        .Reference("endCard", &FlowerShopPlay::endCard, endCard)
        .Method("NewOrder", &FlowerShopPlay::NewOrder)
        .Method("PickWrap", &FlowerShopPlay::PickWrap)
        .Method("PickFlowers", &FlowerShopPlay::PickFlowers)
        .Method("PickRibbon", &FlowerShopPlay::PickRibbon)
        .Method("PickCard", &FlowerShopPlay::PickCard)
        .Method("Serve", &FlowerShopPlay::Serve);
    SceneFinish::AddTrio(Reflect<GardenEndCard>("GardenEndCard"));
    Reflect<TimeLeftPicture>("TimeLeftPicture").Field("fill", &TimeLeftPicture::fill);
    Reflect<CharacterReaction>("CharacterReaction")
        .Field("waitingSprite", &CharacterReaction::waitingSprite)
        .Field("happySprite", &CharacterReaction::happySprite)
        .Field("madSprite", &CharacterReaction::madSprite)
        .Field("leaveDistance", &CharacterReaction::leaveDistance);
    Reflect<TutorialHandMotion>("TutorialHandMotion")
        .Field("triggers", &TutorialHandMotion::triggers)
        .Field("targets", &TutorialHandMotion::targets)
        .Field("hand", &TutorialHandMotion::hand);
}

}  // namespace kg
