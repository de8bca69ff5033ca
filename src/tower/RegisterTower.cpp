#include "tower/ButtonsScript.h"
#include "minigames/DoubleMoneyOffer.h"
#include "minigames/MiniGameDoor.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameReturn.h"
#include "tower/TowerFruitChoice.h"
#include "tower/TowerGame.h"
#include "game/Game.h"
#include "celebration/SceneFinish.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterFrames() {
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

    Reflect<MiniGameFrame>("MiniGameManager")
        .Field("PopUpNoVideo", &MiniGameFrame::PopUpNoVideo)
        .Method("OpenTutorial", &MiniGameFrame::OpenTutorial)
        .Method("CloseTutorial", &MiniGameFrame::CloseTutorial)
        .Method("TapScreenToStart", &MiniGameFrame::TapScreenToStart)
        .Method("FinalScore", &MiniGameFrame::FinalScore)
        .Method("StartMeasureTime", &MiniGameFrame::StartMeasureTime)
        .Method("StopMeasureTime", &MiniGameFrame::StopMeasureTime)
        .Method("AddMoney", &MiniGameFrame::AddMoney)
        .Method("IncreaseMoney", &MiniGameFrame::IncreaseMoney)
        .Method("DoubleMoney", &MiniGameFrame::DoubleMoney)
        .Method("WatchVideoAvailability", &MiniGameFrame::WatchVideoAvailability)
        .Method("ShowNoWatchVideoPopup", &MiniGameFrame::ShowNoWatchVideoPopup)
        .Method("CloseNoWatchVideoPopup", &MiniGameFrame::CloseNoWatchVideoPopup)
        .Method("DisableNoWatchVideoPopup", &MiniGameFrame::DisableNoWatchVideoPopup)
        .Method("ExitMiniGame", &MiniGameFrame::ExitMiniGame)
        .Method("LoadMainScene", &MiniGameFrame::LoadMainScene)
        .Method("HideTutorialPopUp", &MiniGameFrame::HideTutorialPopUp)
        .Method("HideNoVideoPopUp", &MiniGameFrame::HideNoVideoPopUp);

    Reflect<DoubleMoneyOffer>("DoubleMoneyOffer")
        .Method("WatchRewardedVideo", &DoubleMoneyOffer::WatchRewardedVideo)
        .Method("VideoWatches", &DoubleMoneyOffer::VideoWatches);

    Reflect<MiniGameDoor>("MiniGameDoor").Field("startScene", &MiniGameDoor::startScene).Method("Enter", &MiniGameDoor::Enter);

    Reflect<MiniGameReturn>("MiniGameReturn").Field("delay", &MiniGameReturn::delay);

    Reflect<TowerFruitChoice>("TowerFruitChoice")
        .Field("blocks", &TowerFruitChoice::blocks)
        .Method("Choose", &TowerFruitChoice::Choose);
    // A tower built celebrates like every finished activity.
    SceneFinish::AddTrio(Reflect<TowerGame>("TowerGame")
        .Field("blockTemplate", &TowerGame::blockTemplate)
        .Field("coinTemplate", &TowerGame::coinTemplate)
        .Field("tower", &TowerGame::tower)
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
