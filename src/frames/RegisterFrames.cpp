/*
 * Enters the mini-game classes in the reflection system, so that data and events can reach them by
 * string. Each entry is one chained statement: the class with its name, then the members that can
 * be filled in, then the methods that can be called. The strings are independent of the C++
 * identifiers, so renaming a member in code leaves its string valid, while changing a string cuts
 * off whatever still uses the old one, and the compiler does not notice.
 */
#include "frames/ButtonsScript.h"
#include "frames/DoubleMoneyOffer.h"
#include "frames/MiniGameDoor.h"
#include "frames/MiniGameManager.h"
#include "frames/MiniGameReturn.h"
#include "frames/TowerFruitChoice.h"
#include "frames/TowerGame.h"
#include "game/Game.h"
#include "navigation/SceneFinish.h"
#include "platform/core/Reflect.h"

namespace kg {

// Has to run before anything looks one of these classes up by name. A new field or method of a
// class stays out of reach by name until it is added to that class's chain here.
void RegisterFrames() {
    // StartGame is registered here and again for TowerGame, so the string alone does not tell
    // which class a caller means; the component it is aimed at decides.
    Reflect<ButtonsScript>("ButtonsScript")
        .Field("tutorialHolder", &ButtonsScript::tutorialHolder)
        .Field("pauseHolder", &ButtonsScript::pauseHolder)
        .Field("finalPopUpHolder", &ButtonsScript::finalPopUpHolder)
        .Field("nextScene", &ButtonsScript::nextScene)
        .Method("PauseGame", &ButtonsScript::PauseGame)
        .Method("ResumeGame", &ButtonsScript::ResumeGame)
        .Method("ShowPauseScreen", &ButtonsScript::ShowPauseScreen)
        .Method("HidePauseScreen", &ButtonsScript::HidePauseScreen)
        .Method("HideTutorial", &ButtonsScript::HideTutorial)
        .Method("ShowCoinsScreen", &ButtonsScript::ShowCoinsScreen)
        .Method("ShowFinal", &ButtonsScript::ShowFinal)
        .Method("AddScore", &ButtonsScript::AddScore)
        .Method("RestartGame", &ButtonsScript::RestartGame)
        .Method("ExitGame", &ButtonsScript::ExitGame)
        .Method("StartGame", &ButtonsScript::StartGame)
        .Method("InitializeGame", &ButtonsScript::InitializeGame)
        .Method("CheckForInternetConnection", &ButtonsScript::CheckForInternetConnection);

    // Reference differs from Field in its third argument, the name of the scene object the member
    // takes by default, here "Canvas". PopUpNoVideo is a plain Field and has no such default. Mind
    // the spelling of the names: "Popup" in ShowNoWatchVideoPopup, CloseNoWatchVideoPopup and
    // DisableNoWatchVideoPopup, but "PopUp" in HideTutorialPopUp and HideNoVideoPopUp.
    Reflect<MiniGameManager>("MiniGameManager")
        .Field("PopUpNoVideo", &MiniGameManager::PopUpNoVideo)
        .Reference("canvas", &MiniGameManager::canvas, "Canvas")
        .Method("OpenTutorial", &MiniGameManager::OpenTutorial)
        .Method("CloseTutorial", &MiniGameManager::CloseTutorial)
        .Method("TapScreenToStart", &MiniGameManager::TapScreenToStart)
        .Method("FinalScore", &MiniGameManager::FinalScore)
        .Method("StartMeasureTime", &MiniGameManager::StartMeasureTime)
        .Method("StopMeasureTime", &MiniGameManager::StopMeasureTime)
        .Method("AddMoney", &MiniGameManager::AddMoney)
        .Method("IncreaseMoney", &MiniGameManager::IncreaseMoney)
        .Method("DoubleMoney", &MiniGameManager::DoubleMoney)
        .Method("WatchVideoAvailability", &MiniGameManager::WatchVideoAvailability)
        .Method("ShowNoWatchVideoPopup", &MiniGameManager::ShowNoWatchVideoPopup)
        .Method("CloseNoWatchVideoPopup", &MiniGameManager::CloseNoWatchVideoPopup)
        .Method("DisableNoWatchVideoPopup", &MiniGameManager::DisableNoWatchVideoPopup)
        .Method("ExitMiniGame", &MiniGameManager::ExitMiniGame)
        .Method("LoadMainScene", &MiniGameManager::LoadMainScene)
        .Method("HideTutorialPopUp", &MiniGameManager::HideTutorialPopUp)
        .Method("HideNoVideoPopUp", &MiniGameManager::HideNoVideoPopUp);

    // The default object "Frame" is shared with TowerGame's frame reference, so renaming that
    // object in a scene affects both entries.
    Reflect<DoubleMoneyOffer>("DoubleMoneyOffer")
        .Reference("frame", &DoubleMoneyOffer::frame, "Frame")
        .Method("WatchRewardedVideo", &DoubleMoneyOffer::WatchRewardedVideo)
        .Method("VideoWatches", &DoubleMoneyOffer::VideoWatches);

    // As startScene is a field, each placed door can carry its own value while all share the one
    // Enter.
    Reflect<MiniGameDoor>("MiniGameDoor").Field("startScene", &MiniGameDoor::startScene).Method("Enter", &MiniGameDoor::Enter);

    // No method is listed, so this entry offers the class's delay as data but nothing to call by
    // name.
    Reflect<MiniGameReturn>("MiniGameReturn").Field("delay", &MiniGameReturn::delay);

    // The TowerGame registration that follows is an argument of AddTrio, so its whole chain is
    // built before AddTrio receives it. New TowerGame members belong inside that call's closing
    // parenthesis, next to the others. Its sizes, swing values and limits are fields, so a scene
    // can tune them without a code change.
    Reflect<TowerFruitChoice>("TowerFruitChoice")
        .Field("blocks", &TowerFruitChoice::blocks)
        .Method("Choose", &TowerFruitChoice::Choose);
    // A tower built celebrates like every finished activity.
    SceneFinish::AddTrio(Reflect<TowerGame>("TowerGame")
        .Field("blockTemplate", &TowerGame::blockTemplate)
        .Field("coinTemplate", &TowerGame::coinTemplate)
        .Field("tower", &TowerGame::tower)
        .Reference("buttons", &TowerGame::buttons, "Buttons")
        .Reference("frame", &TowerGame::frame, "Frame")
        .Reference("canvas", &TowerGame::canvas, "Canvas")
        .Field("lifeIcons", &TowerGame::lifeIcons)
        .Field("perfectLabel", &TowerGame::perfectLabel)
        .Field("scoreLabel", &TowerGame::scoreLabel)
        .Field("sounds", &TowerGame::sounds)
        .Field("baseTop", &TowerGame::baseTop)
        .Field("baseHalfWidth", &TowerGame::baseHalfWidth)
        .Field("blockWidth", &TowerGame::blockWidth)
        .Field("blockHeight", &TowerGame::blockHeight)
        .Field("swingHeight", &TowerGame::swingHeight)
        .Field("swingAmplitude", &TowerGame::swingAmplitude)
        .Field("swingSpeed", &TowerGame::swingSpeed)
        .Field("swingSpeedUp", &TowerGame::swingSpeedUp)
        .Field("swingSpeedMax", &TowerGame::swingSpeedMax)
        .Field("gravity", &TowerGame::gravity)
        .Field("perfectDistance", &TowerGame::perfectDistance)
        .Field("stackFraction", &TowerGame::stackFraction)
        .Field("cameraMargin", &TowerGame::cameraMargin)
        .Field("missesAllowed", &TowerGame::missesAllowed)
        .Method("StartGame", &TowerGame::StartGame)
        .Method("Drop", &TowerGame::Drop));
}

}  // namespace kg
