/*
 * Ties the garden's component classes to the strings by which their fields, references and methods
 * are known outside C++. Each chain names a class, then its members, and a reference also carries
 * the object name or canvas path that belongs to it. The strings are a contract of their own: some
 * differ from the C++ names, and other garden code uses a few of them to start routines or attach
 * handlers. Renaming a C++ member is therefore harmless only while its string stays as it is.
 */
#include "garden/RegisterGarden.h"

#include "garden/CharacterReaction.h"
#include "garden/CleaningPlay.h"
#include "garden/DecorationPlay.h"
#include "garden/DecorationSlot.h"
#include "garden/FlowerShopPlay.h"
#include "garden/GardenManager.h"
#include "garden/GardenEndCard.h"
#include "garden/GardenLevelView.h"
#include "garden/GardenMap.h"
#include "garden/GardeningPlay.h"
#include "garden/MapLevelButton.h"
#include "garden/TutorialHandMotion.h"
#include "garden/GardenRecordReaders.h"
#include "garden/GardenScenePaths.h"
#include "garden/TimeLeftPicture.h"
#include "garden/PauseControls.h"
#include "garden/TransitionScene.h"
#include "garden/TutorialScript.h"
#include "celebration/SceneFinish.h"
#include "navigation/MenuManager.h"
#include "navigation/GrownUpsPage.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterGarden() {
    using GardenPaths::InCanvas;
    // One path serves the three plays that show the end card: gardening, decoration and flower
    // shop.
    const std::string endCard = InCanvas(GardenPaths::kLevelCompletePopUp);
    // The lambda captures nothing and asks for the manager only when it is called, so registering
    // does not itself touch GardenManager::Instance().
    GrownUpsPage::SetGardenReset([] { GardenManager::Instance()->ResetGarden(); });
    // TransitionScene::Start launches its coroutine by the string "Transition", so the two
    // spellings must stay equal. The menus reference names the canvas itself, hence no InCanvas
    // around the path.
    Reflect<TransitionScene>("TransitionScene")
        .Reference("menus", &TransitionScene::menus, GardenPaths::kCanvas)
        .Method("Transition", &TransitionScene::Transition);
    // The registered name is "GameManager", not the class name. "onSceneLoaded" keeps its small
    // first letter because TransitionScene attaches the handler under exactly that string. The
    // level tables are fields, so their contents are data: gardeningFlowersTimes, for one, is read
    // by TimeLeftPicture as the full time of level n at index n - 1.
    Reflect<GardenManager>("GameManager")
        .Field("levelType", &GardenManager::levelType)
        .Field("levelNumber", &GardenManager::levelNumber)
        .Field("mapLevelNumber", &GardenManager::mapLevelNumber)
        .Field("timer", &GardenManager::timer)
        .Field("cleaningGardenLevels", &GardenManager::cleaningGardenLevels)
        .Field("gardeningFlowersLevels", &GardenManager::gardeningFlowersLevels)
        .Field("gardeningFlowersTimes", &GardenManager::gardeningFlowersTimes)
        .Field("gardenDecorationLevels", &GardenManager::gardenDecorationLevels)
        .Field("flowerShopLevels", &GardenManager::flowerShopLevels)
        .Field("miniGamesLevelUnlock", &GardenManager::miniGamesLevelUnlock)
        .Method("StartTimer", &GardenManager::StartTimer)
        .Method("StopTimerRoutine", &GardenManager::StopTimerRoutine)
        .Method("TimerCountdown", &GardenManager::TimerCountdown)
        .Method("UpdateTimerText", &GardenManager::UpdateTimerText)
        .Method("FinishLevel", &GardenManager::FinishLevel)
        .Method("UnlockLevel", &GardenManager::UnlockLevel)
        .Method("ResetMap", &GardenManager::ResetMap)
        .Method("ResetGarden", &GardenManager::ResetGarden)
        .Method("LoadCleaningGardenLevel", &GardenManager::LoadCleaningGardenLevel)
        .Method("UpdateInstructionText", &GardenManager::UpdateInstructionText)
        .Method("RestartCleaningGardenLevel", &GardenManager::RestartCleaningGardenLevel)
        .Method("LoadGardeningFlowersLevel", &GardenManager::LoadGardeningFlowersLevel)
        .Method("ResetSeedPanels", &GardenManager::ResetSeedPanels)
        .Method("ResetGardeningFlowersLevel", &GardenManager::ResetGardeningFlowersLevel)
        .Method("LoadGardenDecorationLevel", &GardenManager::LoadGardenDecorationLevel)
        .Method("LoadDecorationFromPrefs", &GardenManager::LoadDecorationFromPrefs)
        .Method("SaveDecorationToPrefs", &GardenManager::SaveDecorationToPrefs)
        .Method("FlagDecorated", &GardenManager::FlagDecorated)
        .Method("LoadFlowerShopLevel", &GardenManager::LoadFlowerShopLevel)
        .Method("ResetOrder", &GardenManager::ResetOrder)
        .Method("ResetCreation", &GardenManager::ResetCreation)
        .Method("UpdateOrderIcon", &GardenManager::UpdateOrderIcon)
        .Method("CheckIfCreationDone", &GardenManager::CheckIfCreationDone)
        .Method("CheckButtonClick", &GardenManager::CheckButtonClick)
        .Method("CheckIfLevelDone", &GardenManager::CheckIfLevelDone)
        .Method("GenerateOrder", &GardenManager::GenerateOrder)
        .Method("ResetBasket", &GardenManager::ResetBasket)
        .Method("ChangeBasketOfCreation", &GardenManager::ChangeBasketOfCreation)
        .Method("onSceneLoaded", &GardenManager::onSceneLoaded)
        .Method("RestartLevel", &GardenManager::RestartLevel);
    // PlayAnimation has two overloads, and the cast picks the one taking a trigger name; without
    // it the compiler could not tell which address is meant. The LevelType overload is not
    // registered. Where made is null, FSCheckMissing returns without setting a trigger.
    Reflect<TutorialScript>("TutorialScript")
        .Field("animationTriggersCleaningGarden", &TutorialScript::animationTriggersCleaningGarden)
        .Field("animationTriggersGardeningFlowers", &TutorialScript::animationTriggersGardeningFlowers)
        .Reference("made", &TutorialScript::made, InCanvas(GardenPaths::kMadeType1))
        .Method("PlayAnimation", static_cast<void (TutorialScript::*)(const std::string&)>(&TutorialScript::PlayAnimation))
        .Method("StopAnimation", &TutorialScript::StopAnimation)
        .Method("FSCheckMissing", &TutorialScript::FSCheckMissing);
    // Here too the registered name, "TimerScript", differs from the class name PauseControls.
    Reflect<PauseControls>("TimerScript").Method("StopTimer", &PauseControls::StopTimer).Method("Continue", &PauseControls::Continue);

    // The garden's own scene controls.
    Reflect<GardenMap>("GardenMap")
        .Reference("click", &GardenMap::click, "Click")
        .AllReferences("levels", &GardenMap::levels)
        .Method("Home", &GardenMap::Home);
    // These fields are what one button differs by from the next. Tap copies levelType, levelNumber
    // and mapLevelNumber to the manager, and mapLevelNumber is also the number looked up in the
    // progress lists. The transition scene's name is a class constant and so is not set per
    // button.
    Reflect<MapLevelButton>("MapLevelButton")
        .Reference("boing", &MapLevelButton::boing, "Boing")
        .Reference("click", &MapLevelButton::click, "Click")
        .Field("mapLevelNumber", &MapLevelButton::mapLevelNumber)
        .Field("sceneToLoad", &MapLevelButton::sceneToLoad)
        .Field("levelType", &MapLevelButton::levelType)
        .Field("levelNumber", &MapLevelButton::levelNumber)
        .Field("checkInterstitial", &MapLevelButton::checkInterstitial)
        .Method("Refresh", &MapLevelButton::Refresh)
        .Method("Tap", &MapLevelButton::Tap);
    // The view carries the same three level values that a map button hands to the manager, under
    // the same names.
    Reflect<GardenLevelView>("GardenLevelView")
        .Reference("click", &GardenLevelView::click, "Click")
        .Field("levelType", &GardenLevelView::levelType)
        .Field("levelNumber", &GardenLevelView::levelNumber)
        .Field("mapLevelNumber", &GardenLevelView::mapLevelNumber)
        .Method("BackToMap", &GardenLevelView::BackToMap)
        .Method("TryAgain", &GardenLevelView::TryAgain);
    // The tutorial hand and hint cloud are references with canvas paths, while tools and mess are
    // plain fields and have no path here.
    Reflect<CleaningPlay>("CleaningPlay")
        .Reference("click", &CleaningPlay::click, "Click")
        .Reference("boing", &CleaningPlay::boing, "Boing")
        .Reference("pop", &CleaningPlay::pop, "Pop")
        .Field("tools", &CleaningPlay::tools)
        .Field("mess", &CleaningPlay::mess)
        .Reference("tutorialHand", &CleaningPlay::tutorialHand, InCanvas(GardenPaths::kCGTutorial))
        .Reference("hintCloud", &CleaningPlay::hintCloud, InCanvas(GardenPaths::kCGHintCloud))
        .Method("SelectTool", &CleaningPlay::SelectTool)
        .Method("CleanUp", &CleaningPlay::CleanUp)
        .Method("Finish", &CleaningPlay::Finish);
    // "Finish" must be spelled as in Grow, which invokes it by that string after 0.8 seconds. Grow
    // itself is absent because PlantSeed calls it directly. TapLot and PlantSeed take numbers
    // counted from 1, so a button passing 0 is turned away by TapLot, and PlantSeed finds no seed
    // entry for it.
    Reflect<GardeningPlay>("GardeningPlay")
        .Reference("click", &GardeningPlay::click, "Click")
        .Reference("boing", &GardeningPlay::boing, "Boing")
        .Reference("pop", &GardeningPlay::pop, "Pop")
        .Reference("star", &GardeningPlay::star, "Star")
        .Field("lots", &GardeningPlay::lots)
        .Field("seedPanel", &GardeningPlay::seedPanel)
        .Field("sprout", &GardeningPlay::sprout)
        .Reference("tutorial", &GardeningPlay::tutorial, InCanvas(GardenPaths::kGFTutorial))
        .Reference("endCard", &GardeningPlay::endCard, endCard)
        .Method("TapLot", &GardeningPlay::TapLot)
        .Method("PlantSeed", &GardeningPlay::PlantSeed)
        .Method("Finish", &GardeningPlay::Finish);
    // Index, sprites and picture are fields of the single slot, so slots can differ in data while
    // sharing one class.
    Reflect<DecorationSlot>("DecorationSlot")
        .Reference("pop", &DecorationSlot::pop, "Pop")
        .Field("slotIndex", &DecorationSlot::slotIndex)
        .Field("sprites", &DecorationSlot::sprites)
        .Field("picture", &DecorationSlot::picture)
        .Method("Show", &DecorationSlot::Show)
        .Method("Change", &DecorationSlot::Change);
    // AllReferences takes no object name or path, unlike the single references beside it;
    // GardenMap registers its levels the same way.
    Reflect<DecorationPlay>("DecorationPlay")
        .Reference("click", &DecorationPlay::click, "Click")
        .Reference("endCard", &DecorationPlay::endCard, endCard)
        .AllReferences("slots", &DecorationPlay::slots)
        .Method("ShowSlots", &DecorationPlay::ShowSlots)
        .Method("Done", &DecorationPlay::Done);
    // The wrap, flower, ribbon and card pictures are data, and each of these four parts has its
    // own Pick method. The shop's path is written out here rather than taken from a GardenPaths
    // constant.
    Reflect<FlowerShopPlay>("FlowerShopPlay")
        .Reference("boing", &FlowerShopPlay::boing, "Boing")
        .Reference("pop", &FlowerShopPlay::pop, "Pop")
        .Reference("star", &FlowerShopPlay::star, "Star")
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
    // The registration is handed to SceneFinish::AddTrio instead of being continued as a chain
    // here.
    SceneFinish::AddTrio(Reflect<GardenEndCard>("GardenEndCard"));
    // The arc values are fractions of the sun's parent box. With the defaults the sun starts at x
    // 0.083 (0.5 - 0.417), stands at height 0.895 (0.215 + 0.68) at half time and sets at x 0.917.
    // The private shown_ stays out: it starts at -1, outside the 0 to 1 range, so the first update
    // places the sun.
    Reflect<TimeLeftPicture>("TimeLeftPicture")
        .Field("sun", &TimeLeftPicture::sun)
        .Field("arcCenterX", &TimeLeftPicture::arcCenterX)
        .Field("arcHorizon", &TimeLeftPicture::arcHorizon)
        .Field("arcRadiusX", &TimeLeftPicture::arcRadiusX)
        .Field("arcRadiusY", &TimeLeftPicture::arcRadiusY);
    // Only data is registered for this class: three sprites and a distance, with no method.
    Reflect<CharacterReaction>("CharacterReaction")
        .Field("waitingSprite", &CharacterReaction::waitingSprite)
        .Field("happySprite", &CharacterReaction::happySprite)
        .Field("madSprite", &CharacterReaction::madSprite)
        .Field("leaveDistance", &CharacterReaction::leaveDistance);
    // triggers and targets are paired by index, so both lists must keep the same order. A trigger
    // such as "seed", which GardeningPlay sets, moves the hand only if it is listed here; "none"
    // is built in and needs no entry.
    Reflect<TutorialHandMotion>("TutorialHandMotion")
        .Field("triggers", &TutorialHandMotion::triggers)
        .Field("targets", &TutorialHandMotion::targets)
        .Field("hand", &TutorialHandMotion::hand);
}

}  // namespace kg
