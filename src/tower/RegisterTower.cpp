/*
 * Ties the tower's three components to string names: the touch buttons, the fruit choice and the
 * game itself. Fields are registered as plain values, while references also carry the name or tag
 * of the scene object that fills them by default. Running state, such as ButtonsScript's canPlay
 * or its score, is not registered.
 */
#include "tower/RegisterTower.h"

#include "minigames/MiniGameFrame.h"
#include "tower/ButtonsScript.h"
#include "tower/TowerFruitChoice.h"
#include "tower/TowerGame.h"
#include "celebration/SceneFinish.h"
#include "platform/core/Reflect.h"

namespace kg {

// The three registrations don't use one another's results; the components meet through references,
// TowerGame finding its ButtonsScript under "Buttons".
void RegisterTower() {
    // The last string of each reference is a scene object's name, so renaming that object breaks
    // the default link. `buttons` is gathered by the tag "Button" instead, the same tag that
    // TouchDown and TowerGame::TapToDrop test, so a new button needs the tag to shrink, to be
    // paused and not to drop a block.
    Reflect<ButtonsScript>("ButtonsScript")
        .Reference("tutorialHolder", &ButtonsScript::tutorialHolder, "TutorialHolder")
        .Reference("pauseHolder", &ButtonsScript::pauseHolder, "PausePopUpHolder")
        .Reference("finalPopUpHolder", &ButtonsScript::finalPopUpHolder, "FinalPopUpHolder")
        .TaggedReferences("buttons", &ButtonsScript::buttons, "Button")
        .Reference("frame", &ButtonsScript::frame, "Frame")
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

    // The order of `blocks` matters: Choose takes a number counted from 1, so reordering the list
    // changes which fruit a given number picks.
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
