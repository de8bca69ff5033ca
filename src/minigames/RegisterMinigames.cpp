/*
 * Gives the mini-game components the names by which their fields are filled in and their methods
 * called from outside C++ code. The strings are what counts: a C++ member can be renamed freely,
 * while a changed string breaks whatever refers to it.
 */
#include "minigames/RegisterMinigames.h"

#include "celebration/SceneFinish.h"
#include "minigames/DoubleMoneyOffer.h"
#include "minigames/MiniGameDoor.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameReturn.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterMinigames() {
    // The frame is registered as "MiniGameManager", not under its class name. OpenTutorial,
    // HideTutorialPopUp and HideNoVideoPopUp belong here because the frame passes those names to
    // Invoke.
    Reflect<MiniGameFrame>("MiniGameManager")
        .Field("PopUpNoVideo", &MiniGameFrame::PopUpNoVideo)
        .Reference("canvas", &MiniGameFrame::canvas, "Canvas")
        .Field("orientation", &MiniGameFrame::orientation)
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

    // VideoWatches is listed because the reward arrives as a message with that name.
    Reflect<DoubleMoneyOffer>("DoubleMoneyOffer")
        .Reference("frame", &DoubleMoneyOffer::frame, "Frame")
        .Method("WatchRewardedVideo", &DoubleMoneyOffer::WatchRewardedVideo)
        .Method("VideoWatches", &DoubleMoneyOffer::VideoWatches);

    // Each door can name its own game; one that sets nothing opens "TowerStartScreen".
    Reflect<MiniGameDoor>("MiniGameDoor").Field("startScene", &MiniGameDoor::startScene).Method("Enter", &MiniGameDoor::Enter);

    // Start launches GoBack directly, so only the delay needs a name.
    Reflect<MiniGameReturn>("MiniGameReturn").Field("delay", &MiniGameReturn::delay);
}

}  // namespace kg
