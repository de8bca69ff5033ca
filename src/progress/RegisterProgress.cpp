/*
 * Binds the progress classes and their members to the text names by which they can be reached at
 * run time. Two classes go by a name other than their C++ one, so the strings here, not the class
 * names, are what by-name users depend on. Renaming a C++ member is harmless as long as its string
 * stays the same.
 */
#include "progress/RegisterProgress.h"

#include "celebration/SceneFinish.h"
#include "platform/core/Reflect.h"
#include "progress/CoinCounter.h"
#include "progress/ProgressStore.h"
#include "progress/SplashProgressBar.h"
#include "progress/SplashScene.h"

namespace kg {

void RegisterProgress() {
    // ProgressStore is registered as "GlobalVariables". ApplyStoredSound and EraseAll are left out
    // of the chain, so they are called from C++ directly.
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

    // CoinCounter is registered as "ScoreHandling", and its finished chain is handed to
    // SceneFinish::AddTrio. "GenerateCoin" must keep this spelling, because CoinEffect starts that
    // coroutine by name.
    SceneFinish::AddTrio(Reflect<CoinCounter>("ScoreHandling")
                             .Field("_refTemplate", &CoinCounter::_refTemplate)
                             .Field("_ScoreBar", &CoinCounter::_ScoreBar)
                             .Field("_ParentObj", &CoinCounter::_ParentObj)
                             .Field("Generate_Pos", &CoinCounter::Generate_Pos)
                             .Method("AddScore", &CoinCounter::AddScore)
                             .Method("DeductScore", &CoinCounter::DeductScore)
                             .Method("SaveScore", &CoinCounter::SaveScore)
                             .Method("CoinEffect", &CoinCounter::CoinEffect)
                             .Method("GenerateCoin", &CoinCounter::GenerateCoin));
    // Exposes the fill time, so a value set through the field replaces the default of 5.05
    // seconds.
    Reflect<SplashProgressBar>("SplashProgressBar").Field("seconds", &SplashProgressBar::seconds);
    Reflect<SplashScene>("SplashScene")
        .Reference("progressBar", &SplashScene::progressBar, "ProgressBar")
        .Method("LoadNext", &SplashScene::LoadNext);
}

}  // namespace kg
