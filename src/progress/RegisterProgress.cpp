#include "game/Game.h"
#include "platform/core/Reflect.h"
#include "progress/ProgressStore.h"
#include "progress/SplashProgressBar.h"
#include "progress/SplashScene.h"

namespace kg {

void RegisterProgress() {
    Reflect<ProgressStore>("GlobalVariables")
        .Method("LoadUnlockedLevelsFromPrefs", &ProgressStore::LoadUnlockedLevelsFromPrefs)
        .Method("SaveUnlockedLevelsToPrefs", &ProgressStore::SaveUnlockedLevelsToPrefs)
        .Method("LoadFinished", &ProgressStore::LoadFinished)
        .Method("SaveFinished", &ProgressStore::SaveFinished)
        .Method("LoadNextToPlay", &ProgressStore::LoadNextToPlay)
        .Method("SaveNextToPlay", &ProgressStore::SaveNextToPlay)
        .Method("LoadLastFinished", &ProgressStore::LoadLastFinished)
        .Method("SaveLastFinished", &ProgressStore::SaveLastFinished)
        .Method("LoadTutorialVars", &ProgressStore::LoadTutorialVars)
        .Method("CGTutorialPass", &ProgressStore::CGTutorialPass)
        .Method("GFTutorialPass", &ProgressStore::GFTutorialPass)
        .Method("FSTutorialPass", &ProgressStore::FSTutorialPass)
        .Method("DisableLog", &ProgressStore::DisableLog);

    Reflect<SplashProgressBar>("SplashProgressBar").Field("seconds", &SplashProgressBar::seconds);
    Reflect<SplashScene>("SplashScene").Method("LoadNext", &SplashScene::LoadNext);
}

}  // namespace kg
