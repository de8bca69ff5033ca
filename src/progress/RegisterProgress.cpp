#include "game/Game.h"
#include "platform/core/Reflect.h"
#include "progress/GlobalVariables.h"
#include "progress/SplashProgressBar.h"
#include "progress/SplashScene.h"

namespace kg {

void RegisterProgress() {
    Reflect<GlobalVariables>("GlobalVariables")
        .Method("LoadUnlockedLevelsFromPrefs", &GlobalVariables::LoadUnlockedLevelsFromPrefs)
        .Method("SaveUnlockedLevelsToPrefs", &GlobalVariables::SaveUnlockedLevelsToPrefs)
        .Method("LoadFinished", &GlobalVariables::LoadFinished)
        .Method("SaveFinished", &GlobalVariables::SaveFinished)
        .Method("LoadNextToPlay", &GlobalVariables::LoadNextToPlay)
        .Method("SaveNextToPlay", &GlobalVariables::SaveNextToPlay)
        .Method("LoadLastFinished", &GlobalVariables::LoadLastFinished)
        .Method("SaveLastFinished", &GlobalVariables::SaveLastFinished)
        .Method("LoadTutorialVars", &GlobalVariables::LoadTutorialVars)
        .Method("CGTutorialPass", &GlobalVariables::CGTutorialPass)
        .Method("GFTutorialPass", &GlobalVariables::GFTutorialPass)
        .Method("FSTutorialPass", &GlobalVariables::FSTutorialPass)
        .Method("DisableLog", &GlobalVariables::DisableLog);

    Reflect<SplashProgressBar>("SplashProgressBar").Field("seconds", &SplashProgressBar::seconds);
    Reflect<SplashScene>("SplashScene").Method("LoadNext", &SplashScene::LoadNext);
}

}  // namespace kg
